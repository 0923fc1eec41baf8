/*
 * Overrides both engine steps with empty bodies, so attaching it changes nothing.
 */
#include "game/cosmetics/animControl.h"

namespace game {

void animControl::start() {}
void animControl::update() {}

} // namespace game
