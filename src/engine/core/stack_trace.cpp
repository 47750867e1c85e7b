/*
 * Lists the current call stack as text, with folders and addresses cut off.
 */
#include "engine/core/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace nayvo {

std::string StackTrace() {
  constexpr int kMostCalls = 32;
  void* calls[kMostCalls];
  const int count = backtrace(calls, kMostCalls);
  const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(calls, count), std::free);
  std::string trace;
  // Starts at 1 to leave out StackTrace itself.
  for (int i = 1; names && i < count; ++i) {
    // Without the folder, which may name the player.
    std::string_view name = names[i];
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.rfind('/') + 1);
    trace.append(name.substr(0, name.find(" ["))).append("\n");
  }
  return trace;
}

}  // namespace nayvo
