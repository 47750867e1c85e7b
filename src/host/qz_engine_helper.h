#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/io/device.h"
#include "engine/physics/physics.h"
#include "host/text_encoding.h"

namespace nayvo {

class Camera;

/// A toolbox of small helpers over the engine.
class QzEngineHelper {
 public:
  using Keys = std::vector<std::string>;

  /// The same as `FileHelper::ReadFileAllText`.
  static std::string ReadFileAllText(const std::string& fullPath, TextEncoding encoding = TextEncoding::Utf8);

  /// The local time as "yyyyMMddHHmmss", and the local date as "yyyyMMdd".
  static std::string GetSystemYMDHMS();
  static std::string GetSystemYMD();

  /// From 0 to `count` - 1.
  static int RandomInt(int count);

  /// True unless a click was accepted under this key within the last `t` real seconds.
  static bool CanClick(const std::string& key, float t);
  static bool CanClick(float t) { return CanClick("_default_", t); }

  /// Reads "(x,y)". A part that is not a number gives 0, and so does a text without a comma.
  static Vec2 ParsePositionString(std::string_view str);
  /// These read "(x, y)" and "(x, y, z)", and throw when a comma is missing.
  static Vec2 ParseVector2String(std::string_view str);
  static Vec3 ParseVector3String(std::string_view str);

  /// Between density-independent units and pixels, for a number or a vector.
  template <class T>
  static T Dp2Pixel(T dp) {
    return dp * PixelsPerDp();
  }
  template <class T>
  static T Pixel2Dp(T pixel) {
    return pixel / PixelsPerDp();
  }

  /// The nearest hit under a screen point, through the main camera unless one is given.
  static bool ScreenPointRaycastClosestPoint(Vec2 screenPt, RaycastHit& hit, uint32_t layerMask, float distance,
                                             const Camera* camera = nullptr);
  /// Whether the camera's ray through the point strikes the object first, or with `rayCastAll` at all.
  /// False without a camera.
  static bool IsScreenPointHitObject(Vec2 screenPt, const Object& object, const Camera* camera,
                                     RaycastHit* hit = nullptr, bool rayCastAll = false);
  static bool IsWorldPointHitObject(Vec3 worldPt, const Object& object, const Camera* camera, RaycastHit* hit = nullptr,
                                    bool rayCastAll = false);
  /// The same through the main camera.
  static bool IsScreenPointHitObject(Vec2 screenPt, const Object& object, bool rayCastAll, RaycastHit* hit = nullptr);
  static bool IsWorldPointHitObject(Vec3 worldPt, const Object& object, bool rayCastAll, RaycastHit* hit = nullptr);

  /// Outlines a box for a frame. Like the rays of the hit tests, it shows only with the setting "developerPanel".
  static void DebugDrawBounds(const Bounds& box, Color color = kWhite);

  /// A C text for native code, which `ReleaseAnsi` frees.
  static char* CreateAnsi(const std::string& str);
  static void ReleaseAnsi(char* text);
  static std::string AnsiToStr(const char* text) { return text ? text : ""; }

  /// Walks nested maps; null when a key is missing. Throws when it meets something that is not a map.
  static const Json* ReadDictObjectByKeys(const Json& o, const Keys& keys);
  /// The empty text when it is missing.
  static std::string ReadDictStringByKeys(const Json& o, const Keys& keys);
  /// These throw unless the value is there and of exactly that kind.
  static float ReadDictFloatByKeys(const Json& o, const Keys& keys);
  static int ReadDictIntByKeys(const Json& o, const Keys& keys);

  /// Every file below a folder, leaving out folders whose path ends in one of `excludeDir`, and ".meta" files unless
  /// they are asked for and belong to a file. The next call refills the same list.
  static const std::vector<std::string>& QueryAllFilePaths(const std::string& rootDir, bool needMeta,
                                                           const std::vector<std::string>& excludeDir = {});

 private:
  static float PixelsPerDp() {
    constexpr float kBaseDpi = 160;
    return Device::screenDpi > 0 ? Device::screenDpi / kBaseDpi : 1;
  }
};

}  // namespace nayvo
