#pragma once
// A disc pickup that spins about its own y axis at 45 x speed degrees per second. The
// rider collects it by its tag "disc"; the disc's own trigger entries do nothing.
#include "engine/core/Behaviour.h"

namespace game {

/// A spinning disc.
class LightDisc : public eng::Behaviour {
public:
    float speed = 0.0f; ///< spin factor

    /// Spins.
    void update() override;
    /// Does nothing: the rider collects discs.
    void onTriggerEnter(eng::GameObject&) override {}
};

} // namespace game
