#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"

namespace nayvo {

/// Objects to JSON, for any type that the JSON library can map. A failure is logged and answers false.
class SimpleJsonWriter {
 public:
  template <class T>
  static bool WriteToString(const T& json, std::string& str) {
    str.clear();
    return LoggedAttempt([&] { str = nlohmann::json(json).dump(); });
  }

  /// Makes the file's folder.
  template <class T>
  static bool WriteToFile(const T& json, const std::string& file_name) {
    std::string text;
    return WriteToString(json, text) && LoggedAttempt([&] { WriteFile(file_name, text); });
  }
};

}  // namespace nayvo
