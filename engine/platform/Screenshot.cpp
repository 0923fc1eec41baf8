/*
 * Reads the back buffer as RGBA bytes, turns the rows the other way up, forces alpha to opaque and
 * hands the result to stb_image_write. Each failure returns false with its reason in `error`,
 * which is left untouched on success.
 */
#include "engine/platform/Screenshot.h"

#include "engine/render/Gl.h"
#include <stb_image_write.h>

#include <cstring>
#include <vector>

namespace eng {

bool writeScreenshot(const std::string& path, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to capture (empty framebuffer)";
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
    while (glGetError() != GL_NO_ERROR) {} // only the read's own errors count here
    // Rows are read without padding, matching the `row` stride used for the copy and the PNG.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        error = "cannot read the picture back from OpenGL";
        return false;
    }
    // GL rows run bottom-up; PNG rows top-down. The picture is opaque whatever GL left in alpha.
    std::vector<unsigned char> flipped(pixels.size());
    // With a height of 3, output row 0 takes GL row 2 and row 2 takes GL row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<std::size_t>(y) * row],
                    &pixels[static_cast<std::size_t>(height - 1 - y) * row], row);
    // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace eng
