#pragma once
// Internet reachability as the device reports it: online while some network interface
// other than loopback is up and holds a routable IPv4 or IPv6 address (link-local
// addresses do not count). The configuration may force it offline.
#include "engine/core/Device.h"

namespace eng {

class DeviceReachability : public Reachability {
public:
    explicit DeviceReachability(bool forceOffline = false) : forceOffline_(forceOffline) {}
    /// Asks the system each time (getifaddrs).
    [[nodiscard]] bool online() const override;

private:
    bool forceOffline_;
};

} // namespace eng
