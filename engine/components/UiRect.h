#pragma once
// Placement of an interface element inside its parent's rectangle, in reference pixels
// (the interface is laid out for a screen 450 pixels high; origin top-left, y down).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class UiRect : public Component {
public:
    /// Point of the parent's rectangle the element hangs from, (0,0) top-left .. (1,1) bottom-right.
    Vec2 anchor{0.5f, 0.5f};
    /// Point of the element placed on the anchor, same convention.
    Vec2 pivot{0.5f, 0.5f};
    /// Offset from the anchor in reference pixels.
    Vec2 offset{0.0f};
    /// Width and height in reference pixels; a zero component stretches to the parent.
    Vec2 size{100.0f, 30.0f};
    /// Elements with a higher layer draw on top (ties: creation order).
    int layer = 0;
    /// The keys' or gamepad's focus is on it (engine/ui/MenuFocus.h): drawn with a ring.
    bool focused = false;
};

/// The interface scaler of a scene's canvas: reference pixels x factor = screen pixels.
class UiScaler : public Component {
public:
    float scaleFactor = 1.0f;
};

} // namespace eng
