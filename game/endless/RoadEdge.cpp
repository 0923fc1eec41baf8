/*
 * Checks the rider's sideways position every frame and starts the crash at the rails.
 */
#include "game/endless/RoadEdge.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "game/endless/MoveMentEndless.h"

namespace game {

void RoadEdge::update() {
    ThePlayer = findWithTag("Player");
    eng::GameObject* p = ThePlayer.get();
    if (!p) return;
    auto* rider = p->get<MoveMentEndless>();
    if (!rider || rider->isdead || rider->isTele) return;
    // With rails at 12 and a half width of 0.5, the crash comes at x = 11.5 or -11.5.
    if (std::abs(p->transform().position().x) + riderHalfWidth >= railX) rider->DeadActions();
}

} // namespace game
