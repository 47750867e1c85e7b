#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

namespace nayvo {

/// Helpers for icons, the local time and the vectors in tables.
class Uti {
 public:
  /// The sprite "UI/Texture/" + path, or null.
  static std::shared_ptr<Sprite> GetSprite(const std::string& path);
  /// Seconds since 1970 on the local clock, read as if it were UTC.
  static double GetCurrTimeStamp();
  /// Reads "x,y,z"; throws Error on anything else.
  static Vec3 GetVector(std::string_view text);
};

}  // namespace nayvo
