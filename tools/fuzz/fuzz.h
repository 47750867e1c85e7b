#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"

namespace nayvo::fuzz {

/// Each target defines this, and includes this header from that one file.
void Try(const std::string& bytes);

/// Makes a finding of a broken promise.
inline void Require(bool holds, const char* promise) {
  if (holds) return;
  fmt::print(stderr, "Broken: {}\n", promise);
  std::abort();
}

/// An empty folder, the only place where a target writes.
inline std::string EmptyFolder() {
  static const TemporaryFolder folder;
  std::filesystem::remove_all(folder / "work");
  std::filesystem::create_directory(folder / "work");
  return folder / "work";
}

}  // namespace nayvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  nayvo::Log::enabled = false;
  nayvo::fuzz::Try({reinterpret_cast<const char*>(data), size});
  nayvo::fuzz::Require(nayvo::Errors::Count() == 0, "no error is counted");
  return 0;
}
