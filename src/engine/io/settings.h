#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nayvo {

/// The build's keys, tokens, addresses and switches: the packaged `settings.json` with a player's file laid over it.
/// A setting is named by its path, such as "tracking.host". Asking for one that is not packaged throws.
class Settings {
 public:
  static std::string Text(std::string_view path);
  /// A path on the host that a setting names; empty while that setting is, for then nothing is to be sent.
  static std::string Address(std::string_view hostPath, std::string_view urlPath);
  static bool Flag(std::string_view path);
  static float Number(std::string_view path);
  static std::vector<int> Numbers(std::string_view path);
  static std::vector<std::string> Texts(std::string_view path);
  static std::map<std::string, std::string> Section(std::string_view path);

  /// Lays a JSON object over the settings. A value must be of the kind it replaces; a section that is packaged
  /// empty takes any texts. Throws `std::runtime_error` with one line for the player, and then changes nothing.
  static void Overlay(std::string_view json);
  static void OverlayFile(const std::string& file);
};

}  // namespace nayvo
