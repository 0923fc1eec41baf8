#pragma once
// A coloured rectangle of the interface (panels, backgrounds, icons).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Image : public Component {
public:
    Vec4 color{0.0f, 0.0f, 0.0f, 0.6f};
    /// Corner rounding in reference pixels.
    float rounding = 8.0f;
    /// Name of a built-in icon drawn inside, or empty.
    std::string icon;
};

} // namespace eng
