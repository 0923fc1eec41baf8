#pragma once
// Constant rotator: turns its object about its own axes every frame.
#include "engine/core/Behaviour.h"

namespace game {

class TheRot : public eng::Behaviour {
public:
    float xspeed = 0.0f; ///< degrees per second about the object's x axis, before `speed`
    float yspeed = 0.0f;
    float zspeed = 0.0f;
    float speed = 0.0f; ///< multiplies all three

    /// Turns by (xspeed, yspeed, zspeed) x frame time x speed degrees.
    void update() override;
};

} // namespace game
