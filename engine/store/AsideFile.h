#pragma once
// Keeping an unreadable save out of the way without ever deleting or overwriting anything.
#include <filesystem>
#include <string>

namespace eng {

/// Where a file went, or why it could not be moved.
struct [[nodiscard]] AsideResult {
    std::filesystem::path aside; ///< the file's new name once it has moved, else empty
    std::string error;           ///< empty on success; set too when a companion could not follow
};

/// Renames `file` to a new name beside it, `<file>.corrupt-<YYYYMMDD-HHMMSS>` with a `-N`
/// suffix when that name is taken, and its SQLite companions `<file>-wal` and `<file>-shm`
/// (when present) to the same new name plus `-wal` / `-shm`, so the moved database opens
/// with its journal. Never replaces an existing file.
[[nodiscard]] AsideResult moveAside(const std::filesystem::path& file);

} // namespace eng
