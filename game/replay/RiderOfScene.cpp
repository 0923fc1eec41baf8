/*
 * Looks up the object tagged "Player" and returns the address of the control of whichever rider
 * component it carries, tried in the order endless, level, duel; the pointer is not the caller's
 * to delete.
 */
#include "game/replay/RiderOfScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/duel/DuelMov.h"
#include "game/endless/MoveMentEndless.h"
#include "game/levels/MoveMent.h"

namespace game::replay {

rider::RiderControl* riderControlIn(eng::Scene& scene) {
    eng::GameObject* player = scene.findWithTag("Player");
    if (!player) return nullptr;
    if (auto* r = player->get<MoveMentEndless>()) return &r->control();
    if (auto* r = player->get<levels::MoveMent>()) return &r->control();
    if (auto* r = player->get<DuelMov>()) return &r->control();
    return nullptr;
}

} // namespace game::replay
