#include "game/duel/TheTrail.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/duel/trailSuicide.h"

namespace game {

namespace {

bool gone(const eng::ObjectRef& segment) { return !segment || segment->destroyPending(); }

} // namespace

void TheTrail::update() { Move(); }

void TheTrail::Move() {
    if (isenemy && gone(TheHolder)) return; // its opponent was killed: nothing to lay for
    const eng::Vec3 p = transform().position();
    if (count_ < kMaxSegments || !pruneOldest()) layNew(p);
    else recycleOldest(p);
}

std::size_t TheTrail::slot(std::size_t newestFirst) const { return (head_ + newestFirst) % kMaxSegments; }

eng::GameObject* TheTrail::segment(std::size_t newestFirst) const {
    return newestFirst < count_ ? tail_[slot(newestFirst)].get() : nullptr;
}

bool TheTrail::pruneOldest() {
    while (count_ > 0 && gone(tail_[slot(count_ - 1)])) {
        tail_[slot(count_ - 1)] = nullptr;
        --count_;
    }
    return count_ == kMaxSegments;
}

void TheTrail::layNew(eng::Vec3 at) {
    if (!tailPrefab) return;
    pruneOldest();
    if (tail_.empty()) tail_.resize(kMaxSegments);
    eng::GameObject& copy = scene().instantiate(tailPrefab, at);
    if (isenemy) {
        copy.transform().setRotation(TheHolder->transform().rotation());
        if (auto* follower = copy.get<trailSuicide>()) follower->theplayer = TheHolder;
    } else {
        copy.transform().setRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    head_ = (head_ + kMaxSegments - 1) % kMaxSegments;
    tail_[head_] = eng::ObjectRef(&copy);
    ++count_;
}

void TheTrail::recycleOldest(eng::Vec3 at) {
    // The ring is full: the oldest slot is the one just before the head.
    head_ = (head_ + kMaxSegments - 1) % kMaxSegments;
    tail_[head_]->transform().setPosition(at); // keeps the rotation it was laid with
}

void TheTrail::onTriggerEnter2D(eng::GameObject& other) {
    if (other.name().starts_with("FoodPrefab")) destroy(other);
}

} // namespace game
