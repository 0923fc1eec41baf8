#pragma once
// Where the game keeps its save by default, following the XDG base directory convention.
#include <filesystem>
#include <string_view>

namespace eng {

/// `$XDG_DATA_HOME/<gameName>/save.db`, or `$HOME/.local/share/<gameName>/save.db` when
/// XDG_DATA_HOME is unset, empty or relative. Empty when neither variable gives an absolute
/// directory: the caller then needs an explicit path.
[[nodiscard]] std::filesystem::path defaultSavePath(std::string_view gameName);

} // namespace eng
