/*
 * Affect works out the pose from the time since `shownAt_`, so nothing has to advance each frame
 * and Restart only resets that time.
 */
#include "engine/ui/flourish.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {

NAYVO_COMPONENT(Flourish);

void Flourish::Load(const Fields& fields) {
  fields.Read("pop", pop_);
  fields.Read("slide", slide_);
  fields.Read("fade", fade_);
  fields.Read("delay", delay_);
  fields.Read("seconds", seconds_);
  fields.Read("pulse", pulse_);
  fields.Read("bob", bob_);
  fields.Read("sway", sway_);
  fields.Read("period", period_);
  fields.Read("spin", spin_);
  // Affect divides by both.
  if (seconds_ <= 0 || period_ <= 0) throw Error("\"seconds\" and \"period\" must be above 0");
}

void Flourish::Restart() { shownAt_ = Clock::UnscaledTime(); }

void Flourish::Affect(DrawState& state) const {
  // Subtracts as doubles before narrowing, so that a large clock value does not cost precision.
  const auto age = static_cast<float>(Clock::UnscaledTime() - shownAt_) - delay_;
  const float arrived = Eased(Ease::OutBack, age / seconds_);
  // With a period of 1.2 the swing peaks at an age of 0.3; a pulse of 0.1 then multiplies the
  // scale by 1.1.
  const float swing = std::sin(2 * kPi * age / period_);
  const Transform pose{Vec3(slide_ * (1 - arrived) + bob_ * swing, 0), AngleAxis(sway_ * swing - spin_ * age, kForward),
                       Vec3(Lerp(pop_, 1.f, arrived) * (1 + pulse_ * swing))};
  state.toScreen *= pose.Matrix();
  if (fade_) state.tint.a *= Eased(Ease::OutCubic, age / seconds_);
}

}  // namespace nayvo
