/*
 * Turns pointer events into button presses, releases, clicks and slider values. A down stores what
 * it hit as a hold under the pointer's id, and later moves and ups act on that hold wherever the
 * pointer has gone. Only the click looks at the layout again.
 */
#include "engine/ui/UiPointers.h"

#include <algorithm>
#include <vector>

namespace eng {

bool UiPointers::heldByAnother(const Button* b, long long pointer) const {
    return std::any_of(holds_.begin(), holds_.end(),
                       [&](const auto& kv) { return kv.first != pointer && kv.second.button.get() == b; });
}

Button* UiPointers::held(long long pointer) const {
    auto it = holds_.find(pointer);
    return it == holds_.end() ? nullptr : it->second.button.get();
}

void UiPointers::drag(const Hold& h, Vec2 p) {
    Slider* s = h.slider.get();
    if (!s || !s->interactable || h.sliderBox.w <= 0) return;
    // The box is the one stored at the press: with x 100 and w 200, p.x 150 gives 0.25, and p.x
    // 350 clamps to 1.
    const float f = std::clamp((p.x - h.sliderBox.x) / h.sliderBox.w, 0.0f, 1.0f);
    s->value = s->minValue + f * (s->maxValue - s->minValue);
}

void UiPointers::down(const UiLayout& layout, long long pointer, Vec2 p) {
    if (holds_.count(pointer)) letGo(pointer, nullptr, p); // its up was lost
    const UiElement* e = layout.hit(p);
    if (!e) return;
    if (e->button) {
        Button* b = e->button;
        if (!b->accepting()) return; // greyed: ignores the pointer, and blocks what lies behind
        const bool already = heldByAnother(b, pointer);
        holds_[pointer] = Hold{Ref<Button>(b), {}, {}};
        if (!already) b->press();
    } else if (e->slider) {
        Hold h{{}, Ref<Slider>(e->slider), e->box};
        drag(h, p);
        holds_[pointer] = h;
    }
}

void UiPointers::move(const UiLayout&, long long pointer, Vec2 p) {
    auto it = holds_.find(pointer);
    if (it != holds_.end()) drag(it->second, p);
}

void UiPointers::up(const UiLayout& layout, long long pointer, Vec2 p) { letGo(pointer, &layout, p); }

void UiPointers::letGo(long long pointer, const UiLayout* layout, Vec2 p) {
    auto it = holds_.find(pointer);
    if (it == holds_.end()) return;
    // Copied because the erase destroys the entry, which the steps below still need.
    Hold h = it->second;
    holds_.erase(it);
    drag(h, p);
    Button* b = h.button.get();
    // While another pointer is still on the button, this one neither releases nor clicks it.
    if (!b || heldByAnother(b, pointer)) return;
    b->release();
    if (layout && layout->buttonAt(p) == b) b->click();
}

void UiPointers::cancelAll() {
    std::vector<Button*> released;
    for (auto& [id, h] : holds_) {
        Button* b = h.button.get();
        if (b && std::find(released.begin(), released.end(), b) == released.end()) released.push_back(b);
    }
    // Emptied before the first release, so code run by a release finds no pointer down.
    holds_.clear();
    for (Button* b : released) b->release();
}

} // namespace eng
