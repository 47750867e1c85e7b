#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace nayvo {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// A key without a value is a deletion.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// The SQLite file behind `Preferences`. It holds a lock on its folder so that two copies of the game never
/// mix their saves, and tells the player once, on the standard error, when saving does not work.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);
  ~PreferenceFile();
  PreferenceFile(const PreferenceFile&) = delete;
  PreferenceFile& operator=(const PreferenceFile&) = delete;

  /// Everything saved. A damaged file is moved aside and reads as empty.
  PreferenceValues Load();

  /// Applies all the changes or none of them.
  bool Write(const PreferenceChanges& changes);

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  int Connect(const char* uriOptions, int flags);
  int ReadInto(PreferenceValues& values);
  int Apply(const PreferenceChanges& changes);
  int Execute(const char* sql);
  void MoveAside();
  void StopWriting(const std::string& reason);
  void Warn(const std::string& line);

  std::filesystem::path path_;
  Connection connection_{nullptr, nullptr};
  int folderLock_ = -1;
  bool mayWrite_ = true;
  bool warned_ = false;
};

}  // namespace nayvo
