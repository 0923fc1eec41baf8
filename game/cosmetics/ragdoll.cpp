/*
 * Detaches its object from its parent once, at start-up.
 */
#include "game/cosmetics/ragdoll.h"

#include "engine/core/Transform.h"

namespace game {

void ragdoll::start() { transform().detach(); }

} // namespace game
