/*
 * Both hooks are empty, so attaching this behaviour changes nothing.
 */
#include "game/menus/GameBegining.h"

namespace game {

void GameBegining::start() {}
void GameBegining::update() {}

} // namespace game
