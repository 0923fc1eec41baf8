// The desktop's browser opener (engine/device/BrowserOpener.h): starts the browser
// program as a child process with the address as its one argument.
#include "engine/device/BrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace eng {

bool BrowserOpener::open(std::string_view url) {
    if (!isOpenableWebAddress(url)) return false;
    std::string address(url);
    char* argv[] = {program_.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // Reap the child off the main thread so no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

} // namespace eng
