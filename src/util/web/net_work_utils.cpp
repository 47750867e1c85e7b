#include "util/web/net_work_utils.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <unistd.h>

#include <memory>

#include "engine/core/error.h"

namespace nayvo {
namespace {

bool SupportsIPv6() {
  const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
  return probe >= 0 && close(probe) == 0;
}

}  // namespace

std::optional<std::string> NetWorkUtils::GetIP(ADDRESSFAM Addfam) {
  const bool wantsIPv6 = Addfam == ADDRESSFAM::IPv6;
  if (wantsIPv6 && !SupportsIPv6()) return std::nullopt;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) throw Error("cannot list the network interfaces");
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

  char text[NI_MAXHOST] = "";
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != (wantsIPv6 ? AF_INET6 : AF_INET)) continue;
    getnameinfo(entry->ifa_addr, wantsIPv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in), text, sizeof text, nullptr, 0,
                NI_NUMERICHOST);
  }
  return text;
}

}  // namespace nayvo
