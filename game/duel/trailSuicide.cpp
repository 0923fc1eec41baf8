/*
 * Ties a trail segment to its opponent: attaching enrols it with the scene's TrailSteps, and
 * step() resolves the owner once before testing it.
 */
#include "game/duel/trailSuicide.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/duel/EnemyAi.h"
#include "game/duel/TrailSteps.h"

namespace game {

void trailSuicide::onAttached() { TrailSteps::of(scene()).add(*this); }

void trailSuicide::step() {
    if (!started_) {
        started_ = true;
        start();
    }
    // Also runs in the starting pass, so a segment whose owner is already killed goes at once.
    update();
}

void trailSuicide::start() {
    if (object().compareTag("Enemy")) {
        engine().log().write("trail segment '" + object().name() + "' was tagged Enemy; tagged obstacle instead");
        object().setTag("obstacle");
    }
    if (theplayer) theEnem = theplayer->get<EnemyAi>();
    // An empty theEnem alone cannot tell a destroyed owner from one never given; this flag can.
    hadOwner_ = static_cast<bool>(theEnem);
}

void trailSuicide::update() {
    // The owner's object, and with it its EnemyAi, reads empty once destroyed.
    if (hadOwner_ && (!theEnem || theEnem->hasColide)) scene().destroy(object());
}

} // namespace game
