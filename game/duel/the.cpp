#include "game/duel/the.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace game {

namespace {
/// More opponents than this and the chooser waits.
constexpr std::int32_t kEnoughOpponents = 2;
constexpr int kTemplatesUsed = 4;
/// Largest x and z offset of a spawn from the chooser.
constexpr float kSpread = 100.0f;
} // namespace

void the::update() {
    const std::vector<eng::GameObject*> found = scene().findAllWithTag("Enemy");
    theEnemise.assign(found.begin(), found.end());
    enemies = static_cast<std::int32_t>(found.size());
    if (enemies > kEnoughOpponents) return;
    // Always the same three draws, so the random sequence does not depend on the templates.
    whichbike = random().range(0, kTemplatesUsed);
    randomno = random().range(-kSpread, kSpread);
    randomno1 = random().range(-kSpread, kSpread);
    const auto index = static_cast<std::size_t>(whichbike);
    if (index >= enemy.size() || !enemy[index]) return;
    scene().instantiate(enemy[index], transform().position() + eng::Vec3(randomno, 0.0f, randomno1),
                        transform().rotation());
}

} // namespace game
