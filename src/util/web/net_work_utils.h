#pragma once

#include <optional>
#include <string>

namespace nayvo {

inline namespace TORVANE {

class NetWorkUtils {
 public:
  enum class ADDRESSFAM { IPv4, IPv6 };

  /// The last address of that family among the device's interfaces, loopback included; empty when there is none.
  /// Nothing when the system has no IPv6 at all.
  static std::optional<std::string> GetIP(ADDRESSFAM Addfam);
};

}  // namespace TORVANE

}  // namespace nayvo
