#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/fields.h"

namespace nayvo {

inline namespace TORVANE {

/// A curve with a name. Its file is `{ "curve": [...] }`, and its name the file's.
struct AnimationCurveAsset {
  static constexpr std::array kExtensions{".json"};

  static std::shared_ptr<AnimationCurveAsset> FromFile(const ResourceFile& file) {
    auto asset = std::make_shared<AnimationCurveAsset>();
    asset->name = file.path.substr(file.path.rfind('/') + 1);
    JsonDocument(file).Root().Read("curve", asset->curve);
    return asset;
  }

  /// A missing asset gives the straight line.
  static Curve CurveOf(const AnimationCurveAsset* asset) { return asset ? asset->curve : AnimationCurveAsset().curve; }

  std::string name{};
  Curve curve = Curve::Linear({{0, 0}, {1, 1}});
};

}  // namespace TORVANE

}  // namespace nayvo
