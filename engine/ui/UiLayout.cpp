/*
 * Turns a scene's rects into screen boxes once per build, then answers pointer queries from that
 * flat list. Placement recurses from a rect to its nearest ancestor rect, and remembers each
 * result so siblings share their parent's box. The build then gathers the enabled components,
 * mirrors the riding controls if asked and sorts by layer. The hit queries rely on that
 * back-to-front order: an exact search from the front runs first, and the index where it was
 * blocked limits the looser touch-target search.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/components/UiRect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/ButtonBindings.h"

namespace eng {

namespace {

// Images fainter than this let the pointer through to what lies behind.
constexpr float kBlockingAlpha = 0.05f;

// Zero, negative, infinite and NaN scales all give the fallback.
float validScale(float s, float fallback) { return std::isfinite(s) && s > 0.0f ? s : fallback; }

// With a parent side of 400 and a scale of 2, size 0 gives 400, -20 gives 360, 100 gives 200, and
// -300 stops at 0 instead of turning negative.
float sideLength(float size, float parentSide, float scale) {
    if (size == 0.0f) return parentSide;
    if (size < 0.0f) return std::max(0.0f, parentSide + size * scale);
    return size * scale;
}

template <class T>
T* shown(const GameObject& o) {
    T* c = o.get<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

/// Computes element boxes on demand, each once, parents first.
class Placer {
public:
    Placer(const Scene& scene, Screen screen) : screenBox_{0, 0, float(screen.width), float(screen.height)} {
        const float fallback = defaultUiScale(screen);
        // The upper limit on every factor: a screen 1200 wide allows at most 1.5, whatever a
        // scaler asks for.
        widest_ = screen.width > 0 ? static_cast<float>(screen.width) / kUiMinReferenceWidth : fallback;
        sceneScale_ = fallback;
        for (UiScaler* s : scene.all<UiScaler>())
            if (s->isActiveAndEnabled()) {
                sceneScale_ = fitted(s->scaleFactor, fallback);
                break;
            }
        fallback_ = fallback;
    }

    struct Placed {
        UiBox box;
        float scale = 1;
        int layer = 0;
    };

    // Returned by value, because placing further rects adds to the map.
    Placed place(const UiRect& rect) {
        if (auto it = done_.find(&rect); it != done_.end()) return it->second;
        const GameObject& o = rect.object();
        // The lowest possible layer lets a top element keep its own layer, even a negative one,
        // through the max below.
        Placed parent{screenBox_, scaleOf(o), std::numeric_limits<int>::min()};
        if (const UiRect* up = parentRect(o)) parent = place(*up);
        Placed p;
        p.scale = scaleOf(o);
        p.box = placeRect(rect, parent.box, p.scale);
        p.layer = std::max(rect.layer, parent.layer);
        done_.emplace(&rect, p);
        return p;
    }

private:
    // Objects without a UiRect are stepped over, so they can group elements without affecting
    // placement.
    static const UiRect* parentRect(const GameObject& o) {
        for (const Transform* t = o.transform().parent(); t; t = t->parent())
            if (const UiRect* r = t->object().get<UiRect>()) return r;
        return nullptr;
    }
    float scaleOf(const GameObject& o) const {
        if (const UiScaler* s = o.getInParents<UiScaler>()) return fitted(s->scaleFactor, fallback_);
        return sceneScale_;
    }
    /// A scaler's factor, lowered on a screen too narrow for the reference width.
    float fitted(float factor, float fallback) const { return std::min(validScale(factor, fallback), widest_); }

    UiBox screenBox_;
    float widest_ = 1;
    float sceneScale_ = 1;
    float fallback_ = 1;
    std::unordered_map<const UiRect*, Placed> done_;
};

} // namespace

// A 1024 by 768 screen gives min(1.71, 1.28) = 1.28. A side that is not positive is left out of
// the choice.
float defaultUiScale(Screen screen) {
    if (screen.height <= 0) return 1.0f;
    const float byHeight = static_cast<float>(screen.height) / kUiReferenceHeight;
    if (screen.width <= 0) return byHeight;
    return std::min(byHeight, static_cast<float>(screen.width) / kUiMinReferenceWidth);
}

// The anchor picks a point of the parent as a fraction, and the pivot says which point of the box
// lands there. In a parent 800 wide at x 0, with anchor 1, offset -10, size 100, pivot 1 and scale
// 2, the width is 200, the pivot lands at 780 and x is 580.
UiBox placeRect(const UiRect& rect, const UiBox& parent, float scale) {
    UiBox b;
    b.w = sideLength(rect.size.x, parent.w, scale);
    b.h = sideLength(rect.size.y, parent.h, scale);
    const float ax = parent.x + rect.anchor.x * parent.w + rect.offset.x * scale;
    const float ay = parent.y + rect.anchor.y * parent.h + rect.offset.y * scale;
    b.x = ax - rect.pivot.x * b.w;
    b.y = ay - rect.pivot.y * b.h;
    return b;
}

UiLayout UiLayout::build(const Scene& scene, Screen screen) {
    UiLayout layout;
    layout.minTargetPixels_ = kMinTouchPoints * validScale(screen.pixelsPerPoint, 1.0f);
    Placer placer(scene, screen);
    for (UiRect* r : scene.all<UiRect>()) {
        if (!r->isActiveAndEnabled()) continue;
        GameObject& o = r->object();
        const Placer::Placed p = placer.place(*r);
        UiElement e;
        e.object = &o;
        e.rect = r;
        e.box = p.box;
        e.scale = p.scale;
        e.layer = p.layer;
        e.image = shown<Image>(o);
        e.label = shown<Label>(o);
        e.slider = shown<Slider>(o);
        e.button = shown<Button>(o);
        layout.elements_.push_back(e);
    }
    const InterfaceSettings& settings = scene.engine().interfaceSettings();
    layout.textScale_ = settings.textScale;
    if (settings.leftHanded) layout.swapHands(screen);
    // Registration order is creation order; a stable sort keeps it within a layer.
    std::stable_sort(layout.elements_.begin(), layout.elements_.end(),
                     [](const UiElement& a, const UiElement& b) { return a.layer < b.layer; });
    return layout;
}

namespace {

/// The riding group an element belongs to (by its own or an ancestor's name): 0 the
/// steering pair, 1 wheelie and jump, -1 neither.
int handGroup(const GameObject& o) {
    // The search starts at the object itself, so the nearest matching name decides.
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        const std::string& n = t->object().name();
        if (n == buttons::kLeft || n == buttons::kRight) return 0;
        if (n == buttons::kWheelie || n == buttons::kJump) return 1;
    }
    return -1;
}

} // namespace

// Boxes are already absolute here, so children of a button need the same shift as the button and
// count towards the group's extent. On a screen 800 wide, a group spanning 20 to 220 moves by 800
// - 240 = 560, to 580 to 780.
void UiLayout::swapHands(Screen screen) {
    std::vector<int> group(elements_.size());
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const UiElement& e = elements_[i];
        group[i] = handGroup(*e.object);
        if (group[i] < 0) continue;
        lo[group[i]] = std::min(lo[group[i]], e.box.x);
        hi[group[i]] = std::max(hi[group[i]], e.box.x + e.box.w);
    }
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (const int g = group[i]; g >= 0) elements_[i].box.x += static_cast<float>(screen.width) - (lo[g] + hi[g]);
}

const UiElement* UiLayout::elementOf(const Button* button) const {
    for (const UiElement& e : elements_)
        if (e.button == button) return &e;
    return nullptr;
}

const UiElement* UiLayout::frontHit(Vec2 p, long& blockedAt) const {
    blockedAt = -1;
    // The index is signed so that the countdown can pass 0 and end.
    for (long i = static_cast<long>(elements_.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements_[static_cast<std::size_t>(i)];
        if (!e.box.contains(p)) continue;
        // A button takes the press here even when it is not accepting, so nothing behind it is
        // pressed instead.
        if (e.button || (e.slider && e.slider->interactable)) return &e;
        if (e.image && e.image->color.a >= kBlockingAlpha) {
            // If the owning button was not laid out, the image blocks like any other.
            if (const Button* owner = e.object->getInParents<Button>())
                if (const UiElement* oe = elementOf(owner)) return oe;
            blockedAt = i;
            return nullptr;
        }
    }
    return nullptr;
}

// At scale 1 with 2 pixels per point, the side is max(64, 96) = 96, so a 50 by 120 box becomes 96
// by 120 about the same centre.
UiBox UiLayout::touchTarget(const UiElement& e) const {
    const float side = std::max(kMinTouchTarget * e.scale, minTargetPixels_);
    const float w = std::max(e.box.w, side), h = std::max(e.box.h, side);
    const Vec2 c = e.box.center();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

const UiElement* UiLayout::nearestTarget(Vec2 p, long from) const {
    const UiElement* best = nullptr;
    float bestDist = 0;
    // A `from` of -1 searches the whole list.
    for (std::size_t i = static_cast<std::size_t>(from + 1); i < elements_.size(); ++i) {
        const UiElement& e = elements_[i];
        if (!e.button || !e.button->accepting()) continue;
        if (!touchTarget(e).contains(p)) continue;
        const Vec2 d = p - e.box.center();
        const float dist = d.x * d.x + d.y * d.y;
        // Squared distances order the same as real ones; on a tie the element further back stays.
        if (!best || dist < bestDist) {
            best = &e;
            bestDist = dist;
        }
    }
    return best;
}

const UiElement* UiLayout::hit(Vec2 p) const {
    long blockedAt = -1;
    if (const UiElement* e = frontHit(p, blockedAt)) return e;
    return nearestTarget(p, blockedAt);
}

bool UiLayout::takes(Vec2 p) const {
    long blockedAt = -1;
    // A blocked press counts as taken even though `hit` may find no target for it.
    if (frontHit(p, blockedAt) || blockedAt >= 0) return true;
    return nearestTarget(p, blockedAt) != nullptr;
}

// Null also when the press lands on a slider whose element has no button.
Button* UiLayout::buttonAt(Vec2 p) const {
    const UiElement* e = hit(p);
    return e ? e->button : nullptr;
}

} // namespace eng
