#pragma once
// Dear ImGui on the window's OpenGL context: the interface's fonts, one ImGui frame per
// game frame, the retained interface drawn behind the immediate-mode pass, and the draw
// calls it took (drawn by UiGlRenderer). Needs a current GL 3.3 context for init and every frame.
//
// The font atlas is the slow part of start-up and needs no GL: `prepareFonts` bakes it on
// a worker thread (while the window opens, say) and `init` takes it from there.
#include <future>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiFonts.h"

struct ImGuiContext;
struct ImFontAtlas;

namespace eng {

class UiLayout;
class UiGlRenderer;

class ImGuiLayer {
public:
    ImGuiLayer();
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    /// Starts baking the fonts on a worker thread; needs no GL context. Optional: `init`
    /// bakes them itself when this was not called. No ImGui context may be in use until
    /// `init` (ImGui counts the bake's allocations in the current one).
    void prepareFonts();
    /// Creates the context, fonts (waiting for `prepareFonts`) and GL objects. `note` gets
    /// one line about a missing font.
    bool init(std::string& error, std::string& note);
    void shutdown();

    /// Starts a frame of `width` x `height` pixels; the pointer is the mouse (or first
    /// finger) in the same pixels; `wentDown` says it was pressed since the last frame, so a tap
    /// shorter than a frame still counts.
    void beginFrame(int width, int height, float dt, Vec2 pointer, bool pointerDown, bool wentDown);
    /// Draws the retained interface behind everything the immediate pass draws.
    void drawInterface(const UiLayout& layout);
    /// Finishes the frame and draws it into the current framebuffer.
    void render();
    /// Finishes a frame that is not drawn (a display frame that ran more than one step).
    void endUndrawn();

    /// Draw calls of the last `render`.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    /// Vertices of the last `render`.
    [[nodiscard]] int vertices() const { return vertices_; }
    [[nodiscard]] const UiFonts& fonts() const { return fonts_; }
    [[nodiscard]] bool ready() const { return ctx_ != nullptr; }

private:
    ImGuiContext* ctx_ = nullptr;
    std::unique_ptr<UiGlRenderer> gl_;
    UiFonts fonts_;
    /// The context's font atlas, owned here so that it can be baked before the context exists.
    std::unique_ptr<ImFontAtlas> atlas_;
    std::future<void> baking_;
    std::string fontNote_;
    bool releasePending_ = false;
    int drawCalls_ = 0;
    int vertices_ = 0;
};

} // namespace eng
