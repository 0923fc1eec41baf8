#pragma once
// Where the interface elements of a scene are on the screen, and which one a pointer hits.
//
// Every object with a UiRect is an element, placed inside the rectangle of its nearest
// parent that has a UiRect (the whole screen for the top ones). Rects are in reference
// pixels of a screen 450 high, times the scale factor of the UiScaler above the element
// (else the scene's first UiScaler, else screen height / 450). On a screen narrower than
// 800 reference pixels (4:3, say) every factor is lowered to width / 800, so what is laid
// out for 16:9 still fits across, with room to spare above and below. A size component of 0
// stretches to the parent; a negative one stretches minus that many pixels (an inset).
//
// Hits: the front-most element under the pointer takes it. A Button or an interactable
// Slider is hit; a visible Image blocks what lies behind it, unless it belongs to a button
// (an icon on the button hits the button). Labels let pointers through. A pointer that
// hits no button goes to the nearest accepting button whose touch target (centred on the
// button, at least 64 reference pixels and 48 points a side) holds it, among those in front
// of the image that took the pointer, if one did.
#include <cstddef>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Math.h"

namespace eng {

class Button;
class GameObject;
class Image;
class Label;
class Scene;
class Slider;
class UiRect;

/// Height of the reference screen the interface is laid out for.
inline constexpr float kUiReferenceHeight = 450.0f;
/// The narrowest interface, in reference pixels: a 16:9 screen 450 high.
inline constexpr float kUiMinReferenceWidth = 800.0f;
/// Smallest side of a button's touch target, in reference pixels.
inline constexpr float kMinTouchTarget = 64.0f;
/// Smallest side of a button's touch target, in points (a fingertip's width).
inline constexpr float kMinTouchPoints = 48.0f;

/// A rectangle in screen pixels, origin top-left, y down.
struct UiBox {
    float x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    [[nodiscard]] Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

/// One element to draw or hit: its box on the screen and its shown, enabled components.
struct UiElement {
    GameObject* object = nullptr;
    const UiRect* rect = nullptr;
    UiBox box;
    /// Screen pixels per reference pixel for this element.
    float scale = 1.0f;
    /// Its own layer or its parent's, whichever is higher.
    int layer = 0;
    Image* image = nullptr;
    Label* label = nullptr;
    Slider* slider = nullptr;
    Button* button = nullptr;
};

/// The box of `rect` inside `parent` (screen pixels) at `scale` screen pixels per reference pixel.
UiBox placeRect(const UiRect& rect, const UiBox& parent, float scale);
/// The scale factor when the scene sets none: screen height / 450, or width / 800 when smaller.
float defaultUiScale(Screen screen);

class UiLayout {
public:
    /// Lays out every element of `scene` that is active in the hierarchy, as the engine's
    /// interface settings ask: for a left-handed player the steering buttons (with what
    /// hangs from them) and the wheelie and jump buttons trade sides, each group moved
    /// whole to the mirror place across the screen, its buttons in the same order.
    static UiLayout build(const Scene& scene, Screen screen);
    /// How much larger labels' text is drawn (InterfaceSettings::textScale).
    [[nodiscard]] float textScale() const { return textScale_; }

    /// Elements back to front (by layer, then creation order).
    [[nodiscard]] const std::vector<UiElement>& elements() const { return elements_; }
    /// The element with a button or interactable slider that a pointer at `p` presses, or nullptr.
    [[nodiscard]] const UiElement* hit(Vec2 p) const;
    /// True when a press at `p` belongs to the interface: it hits a button or slider, or an
    /// opaque image (a panel, an overlay) blocks it from the world behind.
    [[nodiscard]] bool takes(Vec2 p) const;
    /// The button a pointer at `p` presses, or nullptr.
    [[nodiscard]] Button* buttonAt(Vec2 p) const;
    /// The element of `button`, or nullptr when it is not laid out.
    [[nodiscard]] const UiElement* elementOf(const Button* button) const;
    /// The box, centred on `e`'s, in which a press goes to `e` unless something nearer or in
    /// front takes it.
    [[nodiscard]] UiBox touchTarget(const UiElement& e) const;

private:
    /// The front-most button or slider under `p`; else nullptr, with `blockedAt` the index
    /// of the opaque image that took the pointer (-1 when none did).
    const UiElement* frontHit(Vec2 p, long& blockedAt) const;
    /// The nearest accepting button whose touch target holds `p`, among the elements after `from`.
    const UiElement* nearestTarget(Vec2 p, long from) const;
    void swapHands(Screen screen);
    std::vector<UiElement> elements_;
    float textScale_ = 1.0f;
    float minTargetPixels_ = 0; ///< kMinTouchPoints in screen pixels
};

} // namespace eng
