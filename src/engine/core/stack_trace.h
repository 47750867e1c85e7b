#pragma once

#include <string>

namespace nayvo {

/// The calls that led here, innermost first, one a line as "file(symbol+offset)", which addr2line can read.
std::string StackTrace();

}  // namespace nayvo
