/*
 * Reads a window's argument as text or as a number, whichever type it was given as.
 */
#include "framework/ui/window_arg.h"

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace nayvo {

std::string WindowArg::Text() const {
  if (const bool* flag = std::get_if<bool>(&value_)) return *flag ? "True" : "False";
  if (const int* number = std::get_if<int>(&value_)) return std::to_string(*number);
  return std::get<std::string>(value_);
}

int WindowArg::Int() const {
  if (const bool* flag = std::get_if<bool>(&value_)) return *flag;
  // Numbers take the way through text as well: 7 becomes "7" and is parsed back, while "abc"
  // throws.
  const std::optional<int> number = ParseInt(Text());
  if (!number) throw Error("the window's argument \"{}\" is not a number", Text());
  return *number;
}

}  // namespace nayvo
