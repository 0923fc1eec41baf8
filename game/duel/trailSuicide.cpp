#include "game/duel/trailSuicide.h"

#include "engine/core/Log.h"
#include "game/duel/EnemyAi.h"

namespace game {

void trailSuicide::start() {
    if (object().compareTag("Enemy")) {
        log().write("trail segment '" + object().name() + "' was tagged Enemy; tagged obstacle instead");
        object().setTag("obstacle");
    }
    if (theplayer) theEnem = theplayer->get<EnemyAi>();
    hadOwner_ = static_cast<bool>(theEnem);
}

void trailSuicide::update() {
    // The owner's object, and with it its EnemyAi, reads empty once destroyed.
    if (hadOwner_ && (!theEnem || theEnem->hasColide)) destroy(object());
}

} // namespace game
