#pragma once

#include "engine/time/routine.h"
#include "framework/common.h"

namespace nayvo {

/// The outside clients may start only after the shell's ad mediation, which settles consent for them.
inline Routine WaitForAdMediation() {
  while (!Common::IsMaxSDKInitialized()) co_await Seconds(1);
}

}  // namespace nayvo
