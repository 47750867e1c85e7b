#pragma once

#include <vector>

#include "util/helpers/animation_curve_asset.h"

namespace nayvo {

inline namespace TORVANE {

/// The named curves of the resource folder "AnimationCurves".
class TweenCurveUtils {
 public:
  static const std::vector<std::shared_ptr<AnimationCurveAsset>>& CurveAssets() {
    static std::vector<std::shared_ptr<AnimationCurveAsset>> _curveAssets;
    if (!_curveAssets.empty()) return _curveAssets;
    for (const std::string& path : Resources::List("AnimationCurves", ".json")) {
      _curveAssets.push_back(Resources::Require<AnimationCurveAsset>(path));
    }
    return _curveAssets;
  }

  /// These answer null for an unknown name.
  static const AnimationCurveAsset* Get(const std::string& name) {
    for (const auto& asset : CurveAssets()) {
      if (asset->name == name) return asset.get();
    }
    return nullptr;
  }

  static const Curve* GetCurve(const std::string& name) {
    const AnimationCurveAsset* asset = Get(name);
    return asset ? &asset->curve : nullptr;
  }
};

}  // namespace TORVANE

}  // namespace nayvo
