#pragma once
// Built-in icons for buttons and images, drawn as vector shapes so they are sharp at any
// size: "left", "right", "up", "wheelie", "pause", "play", "rewind", "restart", "menu",
// "sound", "mute", "close", "tilt", "coin".
#include <string_view>

#include "engine/ui/UiLayout.h"

struct ImDrawList;

namespace eng {

/// Draws icon `name` centred in `box` in colour `rgba` (packed ImGui colour). False for an
/// unknown name (nothing drawn).
bool drawUiIcon(ImDrawList& list, std::string_view name, const UiBox& box, unsigned int rgba);
/// Whether `name` is a built-in icon.
bool isUiIcon(std::string_view name);

} // namespace eng
