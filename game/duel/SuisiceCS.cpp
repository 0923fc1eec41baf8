/*
 * Destroys its own object from a routine that start launches, after waiting DeathTime seconds.
 */
#include "game/duel/SuisiceCS.h"

#include "engine/core/GameObject.h"

namespace game {

void SuisiceCS::start() { startRoutine(destroyLater()); }

eng::Routine SuisiceCS::destroyLater() {
    co_await eng::Wait{DeathTime};
    destroy(object());
}

} // namespace game
