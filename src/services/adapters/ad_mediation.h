#pragma once

#include "engine/core/log.h"
#include "engine/time/routine.h"
#include "framework/common.h"

namespace nayvo {

/// The outside clients may start only after the shell's ad mediation, which settles consent for them.
/// A client that gives its name has the wait and its end logged.
inline Routine WaitForAdMediation(const char* client = nullptr) {
  while (!Common::IsMaxSDKInitialized()) {
    if (client) Log::Info("The {} client waits for the ad mediation", client);
    co_await Seconds(1);
  }
  if (client) Log::Info("The {} client starts", client);
}

}  // namespace nayvo
