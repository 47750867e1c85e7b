#include "engine/core/error.h"

#include <cstdio>
#include <utility>

#include "engine/core/log.h"

namespace nayvo {
namespace {

/// A fault that repeats every frame must fill neither the terminal nor the memory.
constexpr int kMostKept = 50;

// Made before and never ended after any other static, since any of them may count a fault as it is made or ended.
int count = 0;
[[clang::no_destroy]] constinit std::vector<std::string> texts;

}  // namespace

void Errors::Report(const std::string& text) {
  if (++count <= kMostKept) {
    texts.push_back(text);
    fmt::print(stderr, "nayvo: error: {}\n", text);
  }
  Log::Write(Log::Level::Exception, text);
}

int Errors::Count() { return count; }

std::vector<std::string> Errors::Take() {
  count = 0;
  return std::exchange(texts, {});
}

}  // namespace nayvo
