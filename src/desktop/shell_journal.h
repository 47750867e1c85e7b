#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/io/call_bridge.h"

namespace nayvo {

/// The latest things that the game asked the shell to do. It is kept in memory only, since it holds keys.
class ShellJournal {
 public:
  struct Call {
    std::string className;
    std::string method;
    NativeArguments arguments;
  };

  void Add(Call call);
  const std::deque<Call>& Calls() const { return calls_; }

  /// The arguments of each call of a method, oldest first.
  std::vector<NativeArguments> CallsOf(const std::string& method) const;
  /// The texts that were sent with a `NativeAction`, oldest first.
  std::vector<std::string> Sent(int action) const;

 private:
  std::deque<Call> calls_;
};

}  // namespace nayvo
