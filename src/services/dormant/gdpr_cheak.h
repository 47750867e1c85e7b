#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nayvo {

/// For a developer to place in a scene: it logs where the consent pages' privacy links differ from the list on the
/// development server that the settings name.
class GDPRCheak : public Component {
 public:
  /// The launch never checks the links.
  static void Create() {}
  static std::string GetPlatform() { return "android"; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  Routine Send(std::string URL);
  /// Logs the served addresses that the text lacks, and then the reverse.
  void CheakServerLink(const std::string& link);
  void CheakLocalLink(const std::string& content) const;

  std::vector<std::string> list;
  /// Every served address, one after the other.
  std::string serverLink;
};

}  // namespace nayvo
