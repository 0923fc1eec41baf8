/*
 * Opens a hidden SDL window with a core-profile context, reads its default framebuffer back into
 * memory and can write those pixels out as a picture. The constructor reports failure by stopping
 * at the first step that fails and keeping SDL's message, so a caller checks ok() before making
 * any GL call. The destructor undoes just the steps that succeeded, newest first.
 */
#pragma once
// A hidden window with an OpenGL 3.3 core context for render tests. Without a display it
// uses SDL's offscreen driver (EGL), so no X server is needed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

namespace render_test {

class GlContext {
public:
    GlContext(int width, int height) : width_(width), height_(height) {
        // The final 0 keeps a driver already named in the environment. It has to come before
        // SDL_InitSubSystem, which picks the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("SDL video: ") + SDL_GetError();
            return;
        }
        videoUp_ = true;
        // These attributes affect windows and contexts created after them, so they must precede
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window_) {
            error_ = std::string("window: ") + SDL_GetError();
            return;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) error_ = std::string("GL context: ") + SDL_GetError();
    }
    ~GlContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    [[nodiscard]] bool ok() const { return context_ != nullptr; }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    /// The default framebuffer's pixels, RGBA, bottom row first.
    [[nodiscard]] std::vector<std::uint8_t> read() const {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u);
        glFinish();
        // A renderer may have left its own target bound for reading; without this line the pixels
        // could come from there.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }

    /// Writes the pixels as a PNG when NITRO_RENDER_SHOTS names a directory (for looking at them).
    void maybeSave(const std::vector<std::uint8_t>& px, const std::string& name) const {
        const char* dir = std::getenv("NITRO_RENDER_SHOTS");
        if (!dir || !*dir) return;
        // GL's first row is the bottom one and a PNG's is the top one. The flag is global to
        // stb_image_write and stays set after this call.
        stbi_flip_vertically_on_write(1);
        const std::string path = std::string(dir) + "/" + name + ".png";
        stbi_write_png(path.c_str(), width_, height_, 4, px.data(), width_ * 4);
    }

private:
    int width_, height_;
    bool videoUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};

} // namespace render_test
