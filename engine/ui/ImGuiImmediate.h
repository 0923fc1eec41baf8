#pragma once
// The behaviours' immediate-mode pass (box, button) drawn with ImGui on top of the
// retained interface. Rectangles are screen pixels. Buttons are told apart by the order of
// the calls in a pass and their caption, so a behaviour must draw the same buttons in the
// same order from frame to frame (as immediate-mode code does).
#include "engine/core/ImmediateGui.h"

namespace eng {

class ImGuiLayer;

class ImGuiImmediate : public ImmediateGui {
public:
    explicit ImGuiImmediate(ImGuiLayer& layer) : layer_(&layer) {}

    /// Closes the frame's pass; call before the layer renders.
    void endFrame();
    /// Items drawn in the current frame.
    [[nodiscard]] int items() const { return calls_; }

protected:
    void startPass() override;
    void drawBox(GuiRect r, std::string_view text) override;
    bool drawButton(GuiRect r, std::string_view text, bool& held) override;

private:
    void open();
    ImGuiLayer* layer_;
    bool open_ = false;
    int calls_ = 0;
};

} // namespace eng
