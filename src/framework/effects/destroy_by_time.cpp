/*
 * Ends its object in two independent ways: when it is disabled, or when a WaitForDestroy that
 * someone started runs out.
 */
#include "framework/effects/destroy_by_time.h"

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(DestroyByTime);

void DestroyByTime::Load(const Fields& fields) { fields.Read("deadTime", deadTime); }

void DestroyByTime::OnDisabled() { GetObject().Destroy(); }

Routine DestroyByTime::WaitForDestroy() {
  co_await Seconds(deadTime);
  GetObject().Destroy();
}

}  // namespace nayvo
