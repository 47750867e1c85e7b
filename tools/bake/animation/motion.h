#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/animation/pose.h"

namespace nayvo::bake {

/// How a move gets from one pose to the next.
enum class Timing {
  Smooth,
  Snappy,  ///< Winds up, overshoots and settles.
  Linear,
  Rising,   ///< Starts fast, like the way up of a jump.
  Falling,  ///< Ends fast.
};

/// Poses in time. Breathing, blinking and the lag of head, hands and hair are added when it is baked.
///
///     Motion(rest).To(.4f, rest.Right(arm::kWaving), Timing::Snappy).Hold(1).To(.5f, rest)
class Motion {
 public:
  /// Changes the pose at a time, in seconds from the start of the motion.
  using Layer = std::function<void(float, Pose&)>;

  /// The two poses on either side of a moment, and how far it is between them.
  struct Between {
    Pose from, to;
    float share;
  };

  struct Event {
    float time;
    std::string method;
  };

  explicit Motion(const Pose& start) : keys_{{0, start, Timing::Smooth}} {}
  /// A loop whose pose is computed from its phase, which runs from 0 to 1.
  static Motion Cycle(float seconds, const std::function<Pose(float)>& poseAt);

  Motion& To(float seconds, const Pose& pose, Timing timing = Timing::Smooth);
  Motion& Hold(float seconds);
  /// Goes to `first` and then to `second`, `times` over, taking `seconds` for each move.
  Motion& Alternate(int times, float seconds, const Pose& first, const Pose& second);
  /// Returns to the first pose in `seconds`, and repeats for ever.
  Motion& Loop(float seconds);

  /// Sends a message to the animated object at the time reached so far.
  Motion& Send(const std::string& method);
  /// Moves the mouth as in speech, or as in chewing, between two times.
  Motion& Talk(float from, float to);
  Motion& Chew(float from, float to);
  Motion& With(Layer layer);

  float Duration() const { return keys_.back().time; }
  bool Loops() const { return loops_; }
  const std::vector<Event>& Events() const { return events_; }
  /// A time outside the motion wraps round if it loops, and stops at its ends if not.
  Between At(float time) const;

 private:
  struct Key {
    float time;
    Pose pose;
    Timing timing;
  };

  void AddLife(float time, Pose& pose) const;

  std::vector<Key> keys_;
  std::vector<Layer> layers_;
  std::vector<Event> events_;
  bool loops_ = false;
};

}  // namespace nayvo::bake
