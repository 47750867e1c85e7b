#include "engine/core/thread_log.h"

#include <mutex>
#include <utility>
#include <vector>

namespace nayvo {
namespace {

using Lines = std::vector<std::pair<Log::Level, std::string>>;

std::mutex mutex;
/// Never freed: a thread may still be ending while the program does.
Lines& waiting = *new Lines;

Lines TakeWaiting() {
  const std::lock_guard lock(mutex);
  return std::exchange(waiting, {});
}

}  // namespace

void ThreadLog::Post(Log::Level level, std::string text) {
  const std::lock_guard lock(mutex);
  waiting.emplace_back(level, std::move(text));
}

void ThreadLog::Flush() {
  for (const auto& [level, text] : TakeWaiting()) Log::Write(level, text);
}

}  // namespace nayvo
