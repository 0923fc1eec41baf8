/*
 * Scales the turn by frame time, keeping its rate independent of frame rate.
 */
#include "game/menus/TheRot.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void TheRot::update() { transform().rotate(eng::Vec3(xspeed, yspeed, zspeed) * (time().deltaTime * speed)); }

} // namespace game
