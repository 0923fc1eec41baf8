#pragma once
// A placeholder the scenes attach to animated objects: it does nothing.
#include "engine/core/Behaviour.h"

namespace game {

class animControl : public eng::Behaviour {
public:
    void start() override;
    void update() override;
};

} // namespace game
