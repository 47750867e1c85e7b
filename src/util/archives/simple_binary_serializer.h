#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/logged_attempt.h"
#include "engine/core/outside_json.h"

namespace nayvo {

/// Objects to MessagePack bytes and back, for any type that the JSON library can map. A failure is logged and answers
/// false or the default value.
class SimpleBinarySerializer {
 public:
  template <class T>
  static bool SerializeToBytes(const T& content, std::string& bytes) {
    bytes.clear();
    return LoggedAttempt([&] { nlohmann::json::to_msgpack(nlohmann::json(content), bytes); });
  }

  template <class T>
  static bool WriteToFileByte(const T& json, const std::string& fileName) {
    std::string bytes;
    return SerializeToBytes(json, bytes) && LoggedAttempt([&] { WriteFile(fileName, bytes); });
  }

  /// Bytes that hold another kind of object give the default value without a line in the log.
  template <class T>
  static T FromBytes(const std::string& bytes, bool logError) {
    nlohmann::json stored;
    T content{};
    if (!bytes.empty() && LoggedAttempt([&] { stored = Parse(bytes); }, logError)) {
      LoggedAttempt([&] { content = stored.get<T>(); }, false);
    }
    return content;
  }

  template <class T>
  static T ReadFromFileByte(const std::string& fileName, bool logError) {
    std::string bytes;
    LoggedAttempt([&] { bytes = std::filesystem::exists(fileName) ? RequireFile(fileName) : ""; });
    return FromBytes<T>(bytes, logError);
  }

 private:
  static nlohmann::json Parse(const std::string& bytes) {
    if (IsMessagePackTooDeep(bytes)) throw Error("the object is nested too deeply");
    return nlohmann::json::from_msgpack(bytes);
  }
};

}  // namespace nayvo
