#pragma once
// One game per save: an advisory lock on a lock file beside the save, held while the store
// is open. The kernel drops it when the process ends, however it ends, so a crashed game
// never leaves its save locked.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class SaveLock {
public:
    /// The lock, or why there is none.
    struct [[nodiscard]] Result {
        std::unique_ptr<SaveLock> lock; ///< empty on failure
        bool inUse = false;             ///< another process holds the lock
        std::string error;              ///< one line; empty on success
    };

    /// Takes the lock on `<save>.lock` without waiting, creating the lock file when absent.
    /// The lock file is left in place afterwards: removing it would let two processes lock
    /// two different files of one name.
    [[nodiscard]] static Result take(const std::filesystem::path& save);

    /// Releases the lock.
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// The lock file's path.
    [[nodiscard]] static std::filesystem::path lockFileOf(const std::filesystem::path& save);

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_;
};

} // namespace eng
