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

/// The digest of a text without single quotes, as `md5sum` gives it.
inline std::string Md5Sum(const std::string& text) {
  return OutputOf("printf %s '" + text + "' | md5sum").substr(0, 32);
}

}  // namespace nayvo::test
