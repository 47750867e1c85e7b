#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"

namespace nayvo {

/// JSON to objects. An empty text or a missing file answers false or the default value; so does a broken one, which
/// is also logged. `data` changes only on success.
class SimpleJsonReader {
 public:
  template <class T>
  static bool ReadFromString(T& data, const std::string& str) {
    return !str.empty() && LoggedAttempt([&] { data = nlohmann::json::parse(str).get<T>(); });
  }

  template <class T>
  static bool ReadFromFile(T& data, const std::string& file_name) {
    return ReadFromString(data, ReadFile(file_name).value_or(""));
  }

  template <class T>
  static T ReadFromString(const std::string& str) {
    T data{};
    ReadFromString(data, str);
    return data;
  }

  template <class T>
  static T ReadFromFile(const std::string& file_name) {
    return ReadFromString<T>(ReadFile(file_name).value_or(""));
  }
};

}  // namespace nayvo
