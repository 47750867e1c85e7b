/*
 * Turns one step of an ad into a log line or a tracking event, converting the enums to the names
 * and numbers that the tracker takes.
 */
#pragma once

#include "engine/core/log.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/quillmoor_helper.h"

namespace nayvo {

inline void LogAd(std::string_view text) { Log::Info("<color=red>{}</color>", text); }

/// Sends the tracking event for one step of an ad.
template <class Origin>
void ReportAd(AdsManager::EAdsType type, AdsManager::EActionType action, Origin origin,
              QuillmoorHelper::AdsFailReason reason = QuillmoorHelper::AdsFailReason::None) {
  // In the order of EAdsType: banner is 2 and picks the third name.
  constexpr const char* kEventNames[] = {"interstitial", "rewardedVideo", "banner", "native", "showCross"};
  QuillmoorHelper::TrackADS(kEventNames[static_cast<int>(type)], static_cast<int>(action), static_cast<int>(origin),
                            reason);
}

}  // namespace nayvo
