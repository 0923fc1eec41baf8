/*
 * Scales the turn by frame time, so the spin rate does not depend on the frame rate.
 */
#include "game/endless/LightDisc.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void LightDisc::update() { transform().rotate(eng::Vec3(0.0f, 45.0f * speed * time().deltaTime, 0.0f)); }

} // namespace game
