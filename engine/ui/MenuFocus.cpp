#include "engine/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/Slider.h"
#include "engine/components/UiRect.h"
#include "engine/core/Scene.h"
#include "engine/platform/ButtonBindings.h"
#include "engine/ui/UiLayout.h"

namespace eng {

namespace {

/// A slider moves by this share of its range per arrow press.
constexpr float kSliderStep = 0.1f;

bool isControl(const UiElement& e) {
    return (e.button && e.button->accepting()) ||
           (e.slider && e.slider->interactable && e.slider->isActiveAndEnabled());
}

/// The controls in front at their own centre: what a click there would press now.
std::vector<const UiElement*> reachable(const UiLayout& layout) {
    std::vector<const UiElement*> out;
    for (const UiElement& e : layout.elements()) {
        if (!isControl(e) || e.box.w <= 0.0f || e.box.h <= 0.0f) continue;
        if (layout.hit(e.box.center()) == &e) out.push_back(&e);
    }
    return out;
}

/// Where the focus starts: on the front layer, its way back (a dialog's safe choice), else
/// its biggest control (the menu's main action), the first in reading order among equals.
const UiElement* firstFocus(const std::vector<const UiElement*>& controls) {
    const UiElement* best = nullptr;
    for (const UiElement* e : controls) {
        if (!best) {
            best = e;
            continue;
        }
        const float area = e->box.w * e->box.h, bestArea = best->box.w * best->box.h;
        const bool back = e->button && e->button->answersBack, bestBack = best->button && best->button->answersBack;
        const bool inFront = e->layer > best->layer;
        const bool better = back != bestBack ? back : area > bestArea * 1.05f;
        if (inFront || (e->layer == best->layer && better)) best = e;
    }
    return best;
}

/// The nearest control from `from` in the direction (dx, dy), weighing distance across the
/// direction double: first among those within 45 degrees of it, else any on that side;
/// nullptr when there is none that way.
const UiElement* nearestToward(const std::vector<const UiElement*>& controls, const UiElement& from, float dx,
                               float dy) {
    const Vec2 c = from.box.center();
    const UiElement* best = nullptr;
    float bestScore = 0.0f;
    bool bestInCone = false;
    for (const UiElement* e : controls) {
        if (e == &from) continue;
        const Vec2 d = e->box.center() - c;
        const float along = d.x * dx + d.y * dy;
        const float across = std::fabs(d.x * dy - d.y * dx);
        if (along <= 1.0f) continue;
        const bool inCone = across <= along;
        const float score = along + 2.0f * across;
        if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = e;
            bestScore = score;
            bestInCone = inCone;
        }
    }
    return best;
}

void nudge(Slider& s, float direction) {
    const float span = s.maxValue - s.minValue;
    s.value = std::clamp(s.value + direction * span * kSliderStep, s.minValue, s.maxValue);
}

} // namespace

bool MenuFocus::menuShowing(const UiLayout& layout) {
    for (const UiElement* e : reachable(layout))
        if (keysRideWith(e->object->name())) return false;
    return true;
}

const UiElement* MenuFocus::current(const UiLayout& layout) const {
    const GameObject* o = focus_.get();
    if (!o) return nullptr;
    for (const UiElement* e : reachable(layout))
        if (e->object == o) return e;
    return nullptr;
}

void MenuFocus::setFocus(GameObject* o) {
    if (GameObject* old = focus_.get())
        if (auto* r = old->get<UiRect>()) r->focused = false;
    focus_ = o;
    if (o)
        if (auto* r = o->get<UiRect>()) r->focused = true;
}

void MenuFocus::pointerUsed() { setFocus(nullptr); }

bool MenuFocus::step(Scene& scene, Screen screen, Step s) {
    const UiLayout layout = UiLayout::build(scene, screen);
    if (!menuShowing(layout)) {
        setFocus(nullptr);
        return false;
    }
    const std::vector<const UiElement*> controls = reachable(layout);
    if (s == Step::Back) {
        const UiElement* back = nullptr;
        for (const UiElement* e : controls)
            if (e->button && e->button->answersBack && (!back || e->layer > back->layer)) back = e;
        if (!back) return false;
        setFocus(nullptr); // what it opens or closes lays out anew
        back->button->tap();
        return true;
    }
    const UiElement* at = current(layout);
    if (!at) { // an arrow first shows where the focus is; Enter chooses the main action
        at = firstFocus(controls);
        if (!at) return false;
        setFocus(at->object);
        if (s != Step::Choose) return true;
    }
    if (s == Step::Choose) {
        if (at->button) at->button->tap();
        return true;
    }
    if (at->slider && (s == Step::Left || s == Step::Right)) {
        nudge(*at->slider, s == Step::Left ? -1.0f : 1.0f);
        return true;
    }
    const float dx = s == Step::Left ? -1.0f : (s == Step::Right ? 1.0f : 0.0f);
    const float dy = s == Step::Up ? -1.0f : (s == Step::Down ? 1.0f : 0.0f);
    if (const UiElement* next = nearestToward(controls, *at, dx, dy)) setFocus(next->object);
    return true;
}

} // namespace eng
