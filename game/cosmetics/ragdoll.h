#pragma once
// The crash ragdoll: when it starts (the first time its object is active) it leaves its
// parent, keeping its world position and rotation, and moves on its own from then on.
#include "engine/core/Behaviour.h"

namespace game {

class ragdoll : public eng::Behaviour {
public:
    void start() override;
};

} // namespace game
