#pragma once

#include "engine/time/clock.h"

namespace nayvo {

/// A stopwatch on the wall clock, with a running total. All times are in seconds.
class TimeRecord {
 public:
  void StartRecord() { time_ = Clock::Wall(); }
  /// Since the last start.
  double GetTime() const { return Clock::Wall() - time_; }

  /// Adds the time since the last start to the total, and starts again.
  void RecordTime() {
    totalSeconds_ += GetTime();
    StartRecord();
  }
  void ResetRecordTime() { totalSeconds_ = 0; }
  double GetRecordTime() const { return totalSeconds_; }

 private:
  double time_ = 0;
  double totalSeconds_ = 0;
};

}  // namespace nayvo
