#include "support/errors_at_exit.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/error.h"

namespace nayvo::test {
namespace {

class AtExit {
 public:
  void Arm(void (*tell)()) {
    armed_ = true;
    tell_ = tell;
  }

  ~AtExit() {
    if (!armed_) return;
    const std::vector<std::string> texts = Errors::Take();
    if (texts.empty()) return;
    for (const std::string& text : texts) fmt::print(stderr, "Counted error as the program ended: {}\n", text);
    if (tell_) tell_();
    // Nothing is left to end but the libraries', and exit can no longer change the status.
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
  }

 private:
  bool armed_ = false;
  void (*tell_)() = nullptr;
};

// The first static of the binary to be made, so that the last to be ended: the order is the reverse.
[[gnu::init_priority(101)]] AtExit atExit;

}  // namespace

void FailOnErrorsCountedAtExit(void (*tell)()) { atExit.Arm(tell); }

}  // namespace nayvo::test
