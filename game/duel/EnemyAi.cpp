#include "game/duel/EnemyAi.h"

#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/state/StoredCounter.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {
/// Seconds between two stall tests.
constexpr float kStallInterval = 4.0f;
/// Closer than this to the end of its path, an opponent has arrived.
constexpr float kArrived = 0.3f;
/// The slerp factor towards the facing rotation; clamped to 1, so the turn is immediate.
constexpr float kFaceFactor = 50.0f;
} // namespace

void EnemyAi::start() {
    if (theHolder) theHolder->transform().detach(); // a missing holder skips only this
    if (eng::GameObject* player = findWithTag("Player")) thePlay = player->get<DuelMov>();
    agent = object().get<eng::NavAgent>();
    GotoNextPoint();
}

void EnemyAi::update() {
    agent = object().get<eng::NavAgent>();
    if (!agent) return;
    FaceTarget(agent->destination());
    if (!agent->pathPending() && agent->remainingDistance() < kArrived) GotoNextPoint();
    if (static_cast<double>(timestamp) <= time().time) {
        LookIfStalling();
        timestamp = static_cast<float>(time().time) + kStallInterval;
    }
}

void EnemyAi::GotoNextPoint() {
    if (points.empty()) return;
    destPoint = random().range(0, static_cast<int>(points.size()));
    const eng::ObjectRef& point = points[static_cast<std::size_t>(destPoint)];
    if (!agent || !point) return;
    agent->setDestination(point->transform().position());
}

void EnemyAi::FaceTarget(eng::Vec3 destination) {
    eng::Vec3 direction = destination - transform().position();
    direction.y = 0.0f;
    const eng::Vec3 flat = eng::normalizedOrZero(direction);
    if (flat == eng::Vec3(0.0f)) return; // nothing to face: keep the rotation (no NaN)
    const eng::Quat look = eng::lookRotation(flat);
    transform().setRotation(glm::slerp(transform().rotation(), look, std::min(kFaceFactor, 1.0f)));
}

void EnemyAi::LookIfStalling() {
    if (!agent) return;
    if (prevdist == agent->remainingDistance()) GotoNextPoint();
    else prevdist = agent->remainingDistance();
}

void EnemyAi::onTriggerEnter(eng::GameObject& other) {
    if (!other.compareTag("Player") || !thePlay || thePlay->isdead) return;
    if (!passed) {
        thePlay->score += 1;
        thePlay->coins += 10;
        store().setInt(keys::kHasCollide, 1);
        addToCounter(store(), keys::kKills, 1);
        passed = true;
    }
    hasColide = true;
    destroy(object());
}

} // namespace game
