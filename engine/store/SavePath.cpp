#include "engine/store/SavePath.h"

#include <cstdlib>

namespace eng {

namespace {

/// The variable's value as a directory, or empty when unset, empty or relative.
std::filesystem::path absoluteDirFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path dir(value);
    return dir.is_absolute() ? dir : std::filesystem::path{};
}

} // namespace

std::filesystem::path defaultSavePath(std::string_view gameName) {
    std::filesystem::path base = absoluteDirFromEnv("XDG_DATA_HOME");
    if (base.empty()) {
        const auto home = absoluteDirFromEnv("HOME");
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return base / std::filesystem::path(gameName) / "save.db";
}

} // namespace eng
