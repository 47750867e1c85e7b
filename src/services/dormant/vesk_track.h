#pragma once

#include <string>

#include "framework/time_record.h"

namespace nayvo {

/// The tracking calls of one distribution channel. This build is not for that channel, so none of them does anything.
class VeskTrack {
 public:
  enum class LevelEndType { uncompleted, success, fail };
  enum class ResourceType { coin, cash, coupon };
  enum class ResourceSource : int {};

  static inline TimeRecord LevelTime;

  static void LevelStart(int /*id*/) {}
  static void LevelEnd(int /*id*/, LevelEndType) {}
  static void LevelComplete() {}
  static void ShowRewardVideo(const std::string& /*sceneId*/) {}
  static void ClickRewardVideo(const std::string& /*sceneId*/) {}
  static void GetResource(ResourceType, float /*value*/, ResourceSource) {}
  static void CostResource(ResourceType, float /*value*/) {}
  static void WithDraw(const std::string& /*taskId*/, float /*value*/) {}
};

}  // namespace nayvo
