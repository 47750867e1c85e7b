#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nayvo {

/// The key-value store that holds everything the game remembers between runs.
///
/// Reads come from memory. A frame's writes reach the disk together when the frame ends, so a kill leaves the
/// state of some whole frame. Until `Open` is called the store lives in memory only.
/// A value keeps its type: reading it as another type gives the fallback.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Asks that this frame's writes be tried at its end even if the disk has lately refused some.
  /// It never writes half a frame.
  static void Save();

  /// Replaces what is in memory with `preferences.db` in `folder`. It never fails: with a damaged file, a folder
  /// that cannot be written or one that another copy is using, it prints one line and the game goes on.
  static void Open(const std::filesystem::path& folder);

  /// Writes what changed, all or nothing. The frame loop calls it; a failed write is tried again later.
  static void Commit();

  /// Commits and lets go of the file. The values stay readable.
  static void Close();
};

}  // namespace nayvo
