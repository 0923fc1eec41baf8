#pragma once
// Pointers (the mouse and each touching finger) pressing interface buttons and dragging
// interactable sliders. Pointer down on a button presses it; up releases it, and up over
// the same button also clicks it. Each pointer holds its own button, so one thumb can
// steer while the other holds the wheelie. Two pointers on one button press it once and
// release it when the last lets go.
#include <unordered_map>

#include "engine/components/Button.h"
#include "engine/components/Slider.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiLayout.h"

namespace eng {

class UiPointers {
public:
    /// Pointer id of the mouse; fingers use their own ids.
    static constexpr long long kMouse = -1;

    void down(const UiLayout& layout, long long pointer, Vec2 p);
    void move(const UiLayout& layout, long long pointer, Vec2 p);
    void up(const UiLayout& layout, long long pointer, Vec2 p);
    /// Lets go of everything without clicking (focus lost, touch cancelled).
    void cancelAll();
    /// The button this pointer holds, or nullptr.
    [[nodiscard]] Button* held(long long pointer) const;
    [[nodiscard]] std::size_t pointersDown() const { return holds_.size(); }

private:
    struct Hold {
        Ref<Button> button;
        Ref<Slider> slider;
        UiBox sliderBox;
    };
    [[nodiscard]] bool heldByAnother(const Button* b, long long pointer) const;
    void letGo(long long pointer, const UiLayout* layout, Vec2 p);
    static void drag(const Hold& h, Vec2 p);
    std::unordered_map<long long, Hold> holds_;
};

} // namespace eng
