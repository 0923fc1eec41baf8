#pragma once
// The immediate-mode interface pass: behaviours draw boxes and buttons every frame.
// Rectangles are in screen pixels, origin top-left.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;
    /// A framed box with a caption.
    virtual void box(GuiRect r, std::string_view text) = 0;
    /// A button; true in the frame it was clicked.
    virtual bool button(GuiRect r, std::string_view text) = 0;
    /// Called before the behaviours' passes of each frame.
    virtual void beginPass() {}
};

/// Headless pass: remembers what was drawn and clicks the buttons a test asks for.
class RecordingGui : public ImmediateGui {
public:
    struct Item {
        bool isButton;
        GuiRect rect;
        std::string text;
    };
    void box(GuiRect r, std::string_view text) override { items_.push_back({false, r, std::string(text)}); }
    bool button(GuiRect r, std::string_view text) override {
        items_.push_back({true, r, std::string(text)});
        for (auto it = clicks_.begin(); it != clicks_.end(); ++it)
            if (*it == text) {
                clicks_.erase(it);
                return true;
            }
        return false;
    }
    /// The next pass reports the button with this caption as clicked.
    void clickNext(std::string text) { clicks_.push_back(std::move(text)); }
    /// What the last pass drew (cleared by the engine before each pass).
    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    void beginPass() override { items_.clear(); }

private:
    std::vector<Item> items_;
    std::vector<std::string> clicks_;
};

} // namespace eng
