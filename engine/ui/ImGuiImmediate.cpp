/*
 * Puts boxes and buttons into one see-through, undecorated ImGui window that covers the display.
 * Whichever of the pass start or a draw call comes first opens that window, and the end of the
 * frame closes it, so everything in between shares one draw list. Each item takes the next number
 * of a running count, and buttons use theirs as part of their ImGui identity. ImGui's own frame
 * must already have begun, and the window must be closed before it is rendered.
 */
#include "engine/ui/ImGuiImmediate.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiFills.h"

namespace eng {

namespace {

float captionPixels(const GuiRect& r) { return std::clamp(r.height * 0.45f, 12.0f, 64.0f); }
UiBox toBox(const GuiRect& r) { return {r.x, r.y, r.width, r.height}; }

} // namespace

void ImGuiImmediate::open() {
    if (open_) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##immediate", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
    // Begin has already taken the padding and border, so both are popped here and do not leak into
    // other windows.
    ImGui::PopStyleVar(2);
    open_ = true;
}

void ImGuiImmediate::startPass() {
    open();
    calls_ = 0;
}

void ImGuiImmediate::drawBox(GuiRect r, std::string_view text) {
    open();
    ++calls_;
    ImDrawList& l = *ImGui::GetWindowDrawList();
    const ImVec2 a(r.x, r.y), b(r.x + r.width, r.y + r.height);
    addRoundedRectFilled(l, a, b, IM_COL32(20, 22, 30, 170), 6.0f);
    l.AddRect(a, b, IM_COL32(255, 255, 255, 90), 6.0f, 0, 1.5f);
    if (!text.empty()) {
        const float px = std::clamp(r.height * 0.2f, 12.0f, 40.0f);
        UiBox top{r.x, r.y + 2.0f, r.width, px * 1.3f};
        drawUiText(l, layer_->fonts(), text, px, top, 1, Vec4(1.0f), false);
    }
}

bool ImGuiImmediate::drawButton(GuiRect r, std::string_view text, bool& held) {
    open();
    // Boxes advance the count too, so an extra box ahead of a button changes its ID and loses a
    // press in progress. The number also keeps two buttons with the same caption apart.
    const int index = calls_++;
    ImGui::SetCursorScreenPos(ImVec2(r.x, r.y));
    ImGui::PushID(index);
    const std::string id = "##" + std::string(text);
    // ImGui asserts on a zero-sized item, hence at least one pixel each way.
    const bool clicked = ImGui::InvisibleButton(id.c_str(), ImVec2(std::max(1.0f, r.width), std::max(1.0f, r.height)));
    held = ImGui::IsItemActive();
    const bool hover = ImGui::IsItemHovered();
    ImGui::PopID();
    ImDrawList& l = *ImGui::GetWindowDrawList();
    const ImU32 plate =
        held ? IM_COL32(40, 90, 160, 240) : (hover ? IM_COL32(60, 120, 200, 230) : IM_COL32(45, 100, 180, 215));
    const ImVec2 a(r.x, r.y), b(r.x + r.width, r.y + r.height);
    addRoundedRectFilled(l, a, b, plate, 6.0f);
    l.AddRect(a, b, IM_COL32(255, 255, 255, 120), 6.0f, 0, 1.5f);
    drawUiText(l, layer_->fonts(), text, captionPixels(r), toBox(r), 1, Vec4(1.0f), false);
    return clicked;
}

void ImGuiImmediate::endFrame() {
    if (!open_) return;
    ImGui::End();
    open_ = false;
}

} // namespace eng
