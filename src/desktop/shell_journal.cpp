/*
 * Keeps the latest calls in a bounded queue and searches it from oldest to newest.
 */
#include "desktop/shell_journal.h"

#include "host/bridge/qz_native_android.h"

namespace nayvo {
namespace {

constexpr size_t kMostCalls = 1000;

}  // namespace

void ShellJournal::Add(Call call) {
  // At 1000 calls the oldest makes room, so a long run cannot grow the journal without end.
  if (calls_.size() == kMostCalls) calls_.pop_front();
  calls_.push_back(std::move(call));
}

std::vector<NativeArguments> ShellJournal::CallsOf(const std::string& method) const {
  std::vector<NativeArguments> found;
  for (const Call& call : calls_) {
    if (call.method == method) found.push_back(call.arguments);
  }
  return found;
}

std::vector<std::string> ShellJournal::Sent(int action) const {
  std::vector<std::string> texts;
  for (const auto& [className, method, arguments] : calls_) {
    // The class is tested first, because channel service calls are stored without arguments and
    // front needs at least one.
    if (className != QzNative_Android::kShellClass || arguments.front() != NativeValue(action)) continue;
    texts.push_back(NativeAs<std::string>(arguments.back()));
  }
  return texts;
}

}  // namespace nayvo
