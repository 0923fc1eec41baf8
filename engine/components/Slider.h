#pragma once
// A bar showing a value between a minimum and a maximum (boost reserve, magnet time...).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Slider : public Component {
public:
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// The player may drag it (settings sliders); display bars leave it false.
    bool interactable = false;
    Vec4 fillColor{0.2f, 0.8f, 1.0f, 1.0f};
    Vec4 backColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// The value as a fraction 0..1 of the range.
    [[nodiscard]] float fraction() const {
        const float span = maxValue - minValue;
        if (span <= 0.0f) return 0.0f;
        const float f = (value - minValue) / span;
        return f < 0 ? 0 : (f > 1 ? 1 : f);
    }
};

} // namespace eng
