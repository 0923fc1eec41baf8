#pragma once
// Removes its object `DeathTime` seconds of game time after start.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

class SuisiceCS : public eng::Behaviour {
public:
    float DeathTime = 0.0f; ///< seconds after start at which the object is destroyed

    /// Schedules the destruction.
    void start() override;

private:
    eng::Routine destroyLater();
};

} // namespace game
