/*
 * Cuts the tie to the parent with one call at start.
 */
#include "game/menus/ragdoll.h"

#include "engine/core/Transform.h"

namespace game {

void ragdoll::start() { transform().detach(); }

} // namespace game
