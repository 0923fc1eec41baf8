/*
 * Holds a save for one game through a lock on a file beside it. The lock lives as long as the
 * descriptor owned by the SaveLock object, so the caller must keep that object while using the
 * save.
 */
#include "engine/store/SaveLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace eng {

std::filesystem::path SaveLock::lockFileOf(const std::filesystem::path& save) {
    std::filesystem::path lock = save;
    lock += ".lock";
    return lock;
}

SaveLock::Result SaveLock::take(const std::filesystem::path& save) {
    const std::filesystem::path path = lockFileOf(save);
    // Close-on-exec: a program the game starts (the browser) must not inherit the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return {nullptr, false, "cannot open the lock file " + path.string() + ": " + std::strerror(errno)};
    // The lock belongs to this open of the file, so a second take within the same process also
    // finds it in use.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return {nullptr, true, save.string() + " is in use by another running game"};
        return {nullptr, false, "cannot lock " + path.string() + ": " + std::strerror(err)};
    }
    return {std::unique_ptr<SaveLock>(new SaveLock(fd)), false, {}};
}

SaveLock::~SaveLock() { ::close(fd_); }

} // namespace eng
