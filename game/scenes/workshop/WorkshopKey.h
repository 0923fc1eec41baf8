#pragma once
// A desktop shortcut in the main menu: the B key ("build roads") opens the road workshop.
#include "engine/core/Behaviour.h"

namespace game {

class WorkshopKey : public eng::Behaviour {
public:
    void update() override;
};

} // namespace game
