#pragma once
// The immediate-mode interface pass: behaviours draw boxes and buttons every frame.
// Rectangles are in screen pixels, origin top-left.
//
// The pass remembers the rectangles it drew and whether one of its buttons was held, so
// that code running before the next pass (a tool reading the pointer in its per-frame
// step) can leave alone a pointer that belongs to the interface.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
    [[nodiscard]] bool contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;
    /// A framed box with a caption.
    void box(GuiRect r, std::string_view text) {
        rects_.push_back(r);
        drawBox(r, text);
    }
    /// A button; true in the frame it was clicked.
    bool button(GuiRect r, std::string_view text) {
        rects_.push_back(r);
        bool held = false;
        const bool clicked = drawButton(r, text, held);
        if (held || clicked) held_ = true;
        return clicked;
    }
    /// Called before the behaviours' passes of each frame; forgets the previous pass.
    void beginPass() {
        rects_.clear();
        held_ = false;
        startPass();
    }

    /// True when `p` (screen pixels) lies on a box or button of the latest pass.
    [[nodiscard]] bool pointerOver(glm::vec2 p) const {
        for (const GuiRect& r : rects_)
            if (r.contains(p)) return true;
        return false;
    }
    /// True when a button of the latest pass was being pressed.
    [[nodiscard]] bool controlHeld() const { return held_; }

protected:
    virtual void drawBox(GuiRect r, std::string_view text) = 0;
    /// Draws a button; returns whether it was clicked and sets `held` while it is pressed.
    virtual bool drawButton(GuiRect r, std::string_view text, bool& held) = 0;
    virtual void startPass() {}

private:
    std::vector<GuiRect> rects_;
    bool held_ = false;
};

/// Headless pass: remembers what was drawn and clicks the buttons a test asks for (a
/// clicked button counts as held in that pass, as a press would).
class RecordingGui : public ImmediateGui {
public:
    struct Item {
        bool isButton;
        GuiRect rect;
        std::string text;
    };
    /// The next pass reports the button with this caption as clicked.
    void clickNext(std::string text) { clicks_.push_back(std::move(text)); }
    /// What the last pass drew (cleared by the engine before each pass).
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }

protected:
    void drawBox(GuiRect r, std::string_view text) override { items_.push_back({false, r, std::string(text)}); }
    bool drawButton(GuiRect r, std::string_view text, bool& held) override {
        items_.push_back({true, r, std::string(text)});
        for (auto it = clicks_.begin(); it != clicks_.end(); ++it)
            if (*it == text) {
                clicks_.erase(it);
                held = true;
                return true;
            }
        return false;
    }
    void startPass() override { items_.clear(); }

private:
    std::vector<Item> items_;
    std::vector<std::string> clicks_;
};

} // namespace eng
