#include "game/duel/TheTrail.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Volume.h"
#include "game/duel/trailSuicide.h"

namespace game {

namespace {

bool gone(const eng::ObjectRef& segment) { return !segment || segment->destroyPending(); }

/// The segment's one volume, or null when it has none or several.
eng::Volume* onlyVolume(const eng::GameObject& segment) {
    eng::Volume* only = nullptr;
    for (const auto& c : segment.components())
        if (auto* v = dynamic_cast<eng::Volume*>(c.get())) {
            if (only) return nullptr;
            only = v;
        }
    return only;
}

bool samePlace(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

} // namespace

void TheTrail::update() { Move(); }

void TheTrail::Move() {
    if (isenemy && gone(TheHolder)) return; // its opponent was killed: nothing to lay for
    const eng::Vec3 p = transform().position();
    eng::GameObject* previous = segment(0);
    if (count_ < kMaxSegments || !pruneOldest()) layNew(p);
    else recycleOldest(p);
    coverOnce(previous, p);
}

void TheTrail::coverOnce(eng::GameObject* previous, eng::Vec3 p) {
    // A standing rider (a paused match, a game-over screen) lays every segment on the one
    // before: only the newest of such a pile keeps its volumes, so a pile costs the physics
    // one volume instead of 300. The newest is recycled last, so the spot stays covered.
    eng::GameObject* head = segment(0);
    if (!head || head == previous) return;
    if (tail_[head_].bare) setVolumes(tail_[head_], true);
    Slot& before = tail_[slot(1)];
    if (previous && !before.bare && !previous->destroyPending() && samePlace(previous->transform().position(), p))
        setVolumes(before, false);
}

void TheTrail::setVolumes(Slot& s, bool on) {
    s.bare = !on;
    if (s.volume) { // kept at laying: a recycle reads none of the segment's other parts
        s.volume->setEnabled(on);
        return;
    }
    for (const auto& c : s.segment->components())
        if (auto* v = dynamic_cast<eng::Volume*>(c.get())) v->setEnabled(on);
}

std::size_t TheTrail::slot(std::size_t newestFirst) const { return (head_ + newestFirst) % kMaxSegments; }

eng::GameObject* TheTrail::segment(std::size_t newestFirst) const {
    return newestFirst < count_ ? tail_[slot(newestFirst)].segment.get() : nullptr;
}

bool TheTrail::pruneOldest() {
    while (count_ > 0 && gone(tail_[slot(count_ - 1)].segment)) {
        tail_[slot(count_ - 1)] = Slot{};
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
    tail_[head_] = Slot{eng::ObjectRef(&copy), onlyVolume(copy), false};
    ++count_;
}

void TheTrail::recycleOldest(eng::Vec3 at) {
    // The ring is full: the oldest slot is the one just before the head.
    head_ = (head_ + kMaxSegments - 1) % kMaxSegments;
    tail_[head_].segment->transform().setPosition(at); // keeps the rotation it was laid with
}

void TheTrail::onTriggerEnter2D(eng::GameObject& other) {
    if (other.name().starts_with("FoodPrefab")) destroy(other);
}

} // namespace game
