/*
 * Answers afresh on each call by walking the system's interface list until one entry is up, is not
 * loopback and has a routable address; nothing is sent over the network.
 */
#include "engine/device/DeviceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace eng {

namespace {

bool routable(const sockaddr* addr) {
    // getifaddrs lists interfaces without an address too, with a null pointer.
    if (!addr) return false;
    if (addr->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
        const std::uint32_t a = ntohl(in->sin_addr.s_addr);
        return a != 0 && (a >> 16) != 0xA9FEu; // not 0.0.0.0, not 169.254/16
    }
    if (addr->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
        return !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr) &&
               !IN6_IS_ADDR_UNSPECIFIED(&in6->sin6_addr);
    }
    return false;
}

} // namespace

bool DeviceReachability::online() const {
    if (forceOffline_) return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
        const bool up = (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_LOOPBACK) == 0;
        found = up && routable(i->ifa_addr);
    }
    // The loop walks with its own pointer, which leaves the head here to free.
    freeifaddrs(list);
    return found;
}

} // namespace eng
