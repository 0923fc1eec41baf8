/*
 * Checks that the guard swaps the session bus address in the environment for one that leads
 * nowhere, and does so just when no bus can be found. Each row of a table sets up the address and
 * the runtime folder, then compares the address before, during and after the guard's life. The
 * folders are real ones on disk, one of them with a socket in it.
 */
#include "engine/platform/SessionBusGuard.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/EnvOverride.h"

namespace {

using testing_support::EnvOverride;

// Gives a missing variable a text of its own, so that unset and empty compare as different.
std::string busAddress() {
    const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return v ? v : "(unset)";
}

/// A runtime folder, with a listening socket named "bus" in it when asked.
struct RuntimeDir {
    std::filesystem::path path;
    int socket = -1;
    explicit RuntimeDir(bool withBus) {
        // A writable array, because mkdtemp puts the real name in place of the X's.
        char tmpl[] = "/tmp/nitro-runtime-XXXXXX";
        path = ::mkdtemp(tmpl);
        if (!withBus) return;
        socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const std::string bus = (path / "bus").string();
        // The struct starts zeroed and its last byte is left alone, so the path stays terminated.
        std::strncpy(addr.sun_path, bus.c_str(), sizeof(addr.sun_path) - 1);
        ::bind(socket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
    ~RuntimeDir() {
        if (socket >= 0) ::close(socket);
        // Closing a socket does not delete its file; this does.
        std::filesystem::remove_all(path);
    }
};

} // namespace

// With no bus to find, libdbus would fork a launcher from inside SDL's start-up; the
// guard gives it an address that fails at once, and takes it back afterwards.
TEST(SessionBusGuard, PointsAtNoBusOnlyWhileNoneCanBeFound) {
    // Both must outlive the table, which keeps pointers into their paths.
    RuntimeDir empty(false), withBus(true);
    struct Case {
        const char* name;
        const char* address;
        const char* runtime;
        bool active;
    };
    const Case cases[] = {
        {"no address, no runtime folder", nullptr, nullptr, true},
        {"no address, runtime folder without a bus", nullptr, empty.path.c_str(), true},
        {"no address, a bus socket in the runtime folder", nullptr, withBus.path.c_str(), false},
        {"an address of its own", "unix:path=/run/user/1000/bus", nullptr, false},
        {"an empty address", "", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvOverride address("DBUS_SESSION_BUS_ADDRESS", c.address);
        EnvOverride runtime("XDG_RUNTIME_DIR", c.runtime);
        const std::string before = busAddress();
        {
            eng::SessionBusGuard guard;
            EXPECT_EQ(guard.active(), c.active);
            EXPECT_EQ(busAddress(), c.active ? eng::SessionBusGuard::kNoBusAddress : before);
        }
        EXPECT_EQ(busAddress(), c.active ? "(unset)" : before);
    }
}
