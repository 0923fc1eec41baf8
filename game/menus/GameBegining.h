#pragma once
// A placeholder the scenes attach at the start of a run: it does nothing.
#include "engine/core/Behaviour.h"

namespace game {

class GameBegining : public eng::Behaviour {
public:
    void start() override;
    void update() override;
};

} // namespace game
