#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace nayvo::test {

/// What a command line prints, for comparing our files with those of the standard tools.
inline std::string OutputOf(const std::string& command) {
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
  return output;
}

}  // namespace nayvo::test
