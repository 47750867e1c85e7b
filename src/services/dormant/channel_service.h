#pragma once

#include "engine/io/call_bridge.h"

namespace nayvo {

/// The shell's class for the distribution channel's account services.
inline constexpr const char* kChannelServiceClass = "com.torvane.vesk.VeskHelper";

inline NativeValue CallChannelService(const std::string& method, const NativeArguments& arguments = {}) {
  return CallBridge::GetShell().CallStatic(kChannelServiceClass, method, arguments);
}

}  // namespace nayvo
