/*
 * Does no walking itself: it writes requests into a state record got from the scene's navigation
 * world on attaching, and reads results back from it. setDestination only marks a path as pending;
 * the world's advance() later plans and walks it. While there is no record, requests are refused
 * or do nothing and queries give neutral values.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavImpl.h"

namespace eng {

namespace {
NavigationWorld::Impl& worldOf(const NavAgent& a) { return a.scene().navigation().impl(); }
} // namespace

NavAgent::~NavAgent() {
    // Still set only if onDestroyed has not run, since that clears it; the record is thus removed
    // once.
    if (state_) worldOf(*this).remove(state_);
}

void NavAgent::onAttached() { state_ = worldOf(*this).add(*this); }

void NavAgent::onDestroyed() {
    if (state_) worldOf(*this).remove(state_);
    state_ = nullptr;
}

bool NavAgent::setDestination(Vec3 target) {
    if (!state_) return false;
    NavigationWorld::Impl& w = worldOf(*this);
    NavAgentState& s = *state_;
    if (!s.poly && !w.place(s, transform().position())) return false;
    dtPolyRef ref = 0;
    Vec3 onMesh;
    // The point found only proves the target is near the mesh; the target itself is stored.
    if (!w.nearest(target, kTargetReach, ref, onMesh)) return false;
    // Repeating a target every frame must not restart its plan. After arrival both flags are off,
    // so the same target is planned again.
    if (s.hasDestination && samePosition(s.destination, target) && (s.walking || s.pending))
        return true; // already on its way there
    s.destination = target;
    s.hasDestination = true;
    s.pending = true;
    return true;
}

Vec3 NavAgent::destination() const {
    return state_ && state_->hasDestination ? state_->destination : transform().position();
}

bool NavAgent::pathPending() const { return state_ && state_->pending; }
bool NavAgent::hasPath() const { return state_ && state_->walking; }
bool NavAgent::pathPartial() const { return state_ && state_->partial; }
float NavAgent::remainingDistance() const { return state_ ? state_->remaining : 0.0f; }
Vec3 NavAgent::velocity() const { return state_ ? state_->velocity : Vec3(0.0f); }
bool NavAgent::isOnNavMesh() const { return state_ && state_->poly != 0; }

bool NavAgent::warp(Vec3 position) {
    if (!state_) return false;
    NavAgentState& s = *state_;
    if (!worldOf(*this).place(s, position)) return false;
    s.velocity = Vec3(0.0f);
    s.walking = false;
    s.corners.clear();
    s.remaining = 0.0f;
    s.pending = s.hasDestination; // the way on is planned afresh from here
    return true;
}

void NavAgent::resetPath() {
    if (!state_) return;
    // The velocity is left alone, so advance() can brake it at `acceleration`.
    state_->pending = false;
    state_->walking = false;
    state_->hasDestination = false;
    state_->corners.clear();
    state_->remaining = 0.0f;
}

} // namespace eng
