/*
 * Counts duration down by the frame time, then parks or destroys the object. Parking does not
 * restore duration, so whoever reuses the instance must set it again.
 */
#include "framework/effects/widget.h"

#include "engine/time/clock.h"
#include "framework/effects/resources_pool.h"

namespace nayvo::Widget {

void Effect::OnFrame() {
  duration -= Clock::Delta();
  if (duration > 0) return;
  if (isRecovery) {
    ResourcesPool::Ins().Recovery(GetObject());
  } else {
    GetObject().Destroy();
  }
}

}  // namespace nayvo::Widget
