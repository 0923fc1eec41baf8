#pragma once
// A text label of the interface.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Label : public Component {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    /// Height of the text in reference pixels.
    float fontSize = 20.0f;
    Vec4 color{1.0f};
    Align align = Align::Center;
    /// Draw a dark outline so the text reads over any background.
    bool outline = true;
};

} // namespace eng
