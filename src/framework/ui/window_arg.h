#pragma once

#include <string>
#include <variant>
#include <vector>

namespace nayvo {

/// One of the values that a window is opened with.
class WindowArg {
 public:
  WindowArg(bool flag) : value_(flag) {}
  WindowArg(int number) : value_(number) {}
  WindowArg(std::string text) : value_(std::move(text)) {}
  WindowArg(const char* text) : value_(std::string(text)) {}

  /// A flag reads "True" or "False".
  std::string Text() const;
  /// A flag counts as 1 or 0. Throws Error for a text that is no number.
  int Int() const;

 private:
  std::variant<bool, int, std::string> value_;
};

using WindowArgs = std::vector<WindowArg>;

}  // namespace nayvo
