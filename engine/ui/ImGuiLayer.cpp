#include "engine/ui/ImGuiLayer.h"

#include <imgui.h>

#include "engine/core/Aside.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiGlRenderer.h"
#include "engine/ui/UiLayout.h"

namespace eng {

ImGuiLayer::ImGuiLayer() = default;
ImGuiLayer::~ImGuiLayer() { shutdown(); }

void ImGuiLayer::prepareFonts() {
    if (atlas_) return;
    atlas_ = std::make_unique<ImFontAtlas>();
    // Only the atlas and `fonts_` are touched until `init` waits for the bake.
    baking_ = startAside([this] {
        fontNote_.clear();
        fonts_.load(*atlas_, fontNote_);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        atlas_->GetTexDataAsAlpha8(&pixels, &w, &h); // rasterises every glyph
        fonts_.outlines().build(*atlas_);
        atlas_->ClearInputData(); // the font file and the bake's settings: the glyphs are made
    });
}

bool ImGuiLayer::init(std::string& error, std::string& note) {
    if (ctx_) return true;
    IMGUI_CHECKVERSION();
    prepareFonts();
    baking_.get();
    note = fontNote_;
    ctx_ = ImGui::CreateContext(atlas_.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written next to the game
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.FrameRounding = 8.0f;
    style.WindowRounding = 8.0f;
    style.AntiAliasedFill = true;
    style.AntiAliasedLines = true;
    gl_ = std::make_unique<UiGlRenderer>();
    if (!gl_->init(error)) {
        shutdown();
        return false;
    }
    atlas_->ClearTexData(); // the pixels are in the texture now
    return true;
}

void ImGuiLayer::shutdown() {
    if (baking_.valid()) baking_.wait();
    if (ctx_) {
        ImGui::SetCurrentContext(ctx_);
        gl_.reset();
        ImGui::DestroyContext(ctx_);
        ctx_ = nullptr;
    }
    atlas_.reset(); // after the context that used it
}

void ImGuiLayer::beginFrame(int width, int height, float dt, Vec2 pointer, bool pointerDown, bool wentDown) {
    ImGui::SetCurrentContext(ctx_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = dt > 1e-4f ? dt : 1e-4f;
    io.MousePos = ImVec2(pointer.x, pointer.y);
    // ImGui samples the button once a frame: a tap shorter than a frame is held for one
    // frame and let go in the next.
    bool down = pointerDown;
    if (releasePending_) {
        releasePending_ = false;
        down = false;
    } else if (wentDown && !pointerDown) {
        down = true;
        releasePending_ = true;
    }
    io.MouseDown[0] = down;
    ImGui::NewFrame();
}

void ImGuiLayer::drawInterface(const UiLayout& layout) { drawUi(layout, *ImGui::GetBackgroundDrawList(), fonts_); }

void ImGuiLayer::endUndrawn() { ImGui::EndFrame(); }

void ImGuiLayer::render() {
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    vertices_ = data->TotalVtxCount;
    gl_->render(*data);
    drawCalls_ = gl_->drawCalls();
}

} // namespace eng
