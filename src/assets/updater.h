#pragma once

#include "assets/download/base_downloader.h"
#include "engine/time/clock.h"

namespace nayvo {

/// The bundle system's frame clock. It drives the download queue, and tells long work when to wait for the next frame.
class Updater {
 public:
  double RealTimeAtFrameStartSinceStartup = 0;

  void Update() {
    RealTimeAtFrameStartSinceStartup = Clock::RealTime();
    BaseDownloader::UpdateAll();
  }

  bool Busy() const { return Clock::RealTime() - RealTimeAtFrameStartSinceStartup > kFrameBudget; }

 private:
  static constexpr double kFrameBudget = 0.016;
};

}  // namespace nayvo
