/*
 * Moves a save file and its companions to a fresh name without replacing anything. The search
 * takes the first numbered name whose companion names are free too, and the main file's rename
 * claims it. The companions follow afterwards, so a failure there is reported together with the
 * new name.
 */
#include "engine/store/AsideFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>

namespace eng {

namespace {

namespace fs = std::filesystem;

// Does not follow links, so a dangling link counts as present. So does a path whose status cannot
// be read, which errs towards leaving it alone.
bool present(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

/// Renames without replacing an existing target; 0 or an errno value.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These two codes mean that the flag or the call is not supported; any other, EEXIST included,
    // is the real outcome and goes back to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot rename atomically without replacing: check first.
    if (present(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

std::string failure(const fs::path& from, const fs::path& to, int err) {
    return "could not rename " + from.string() + " to " + to.string() + ": " + std::strerror(err);
}

} // namespace

AsideResult moveAside(const fs::path& file) {
    const std::string base = ".corrupt-" + localStamp();
    fs::path aside;
    for (int n = 0;; ++n) {
        aside = withSuffix(file, n == 0 ? base : base + "-" + std::to_string(n));
        // A companion left under this name by someone else would be taken for ours.
        if (present(withSuffix(aside, "-wal")) || present(withSuffix(aside, "-shm"))) continue;
        const int err = renameNoReplace(file, aside);
        if (err == 0) break;
        // Only a taken name is worth another number; other errors would recur with each one.
        if (err != EEXIST || n >= 1000) return {{}, failure(file, aside, err)};
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = withSuffix(file, companion);
        if (!present(from)) continue;
        const fs::path to = withSuffix(aside, companion);
        // The main file has already moved, so its new name is returned along with the error.
        if (const int err = renameNoReplace(from, to); err != 0) return {aside, failure(from, to, err)};
    }
    return {aside, {}};
}

} // namespace eng
