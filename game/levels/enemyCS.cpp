/*
 * Every frame copies the object's z to the slider and renews the agent's destination, skipping
 * whichever half lacks a reference.
 */
#include "game/levels/enemyCS.h"

namespace game {

void enemyCS::start() { TheEnemy = object().get<eng::NavAgent>(); }

void enemyCS::update() {
    if (Theposition) Theposition->value = transform().position().z;
    if (TheEnemy && TheGameOver) TheEnemy->setDestination(TheGameOver->transform().position());
}

} // namespace game
