#pragma once
// Writes the picture in the current GL framebuffer (the back buffer, before the swap) to
// a PNG file.
#include <string>

namespace eng {

/// Reads `width` x `height` pixels and writes them to `path`; false with a one-line `error`.
bool writeScreenshot(const std::string& path, int width, int height, std::string& error);

} // namespace eng
