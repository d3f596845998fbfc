/*
 * Walks the system's network interfaces and answers yes at the first that fits; a list that cannot
 * be read counts as offline.
 */
#include "platform/network/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform {

bool DesktopReachability::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may have no address at all, and AF_UNSPEC then fails the test below.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) && (link->ifa_flags & IFF_RUNNING) &&
            !(link->ifa_flags & IFF_LOOPBACK)) {
            return true;
        }
    }
    return false;
}

} // namespace Platform
