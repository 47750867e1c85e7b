#pragma once

#include <string>

namespace nayvo::test {

/// A valid object that overflows the stack when it is read: its second member makes the reader copy the first.
inline std::string DeepJson() {
  constexpr int kDepth = 200'000;
  return R"({"a":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + R"(,"b":1})";
}

}  // namespace nayvo::test
