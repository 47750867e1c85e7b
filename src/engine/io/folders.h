#pragma once

#include <string>

namespace nayvo {

/// Where the game's files live. No path ends in "/".
class Folders {
 public:
  /// What the game may write to and finds again: "nayvo" in the XDG data home unless it was set.
  static std::string Data();
  static void SetData(const std::string& folder);

  /// For files that the system may throw away.
  static std::string Temporary();
  /// The packaged files.
  static std::string App();
  /// The packaged files that are read as they are, by their full name.
  static std::string StreamingAssets();
};

}  // namespace nayvo
