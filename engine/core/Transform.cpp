/*
 * Stores each object's placement relative to its parent and derives the world placement on demand.
 * Setters write local values and mark the world matrices of the whole subtree stale; localToWorld
 * rebuilds a stale one from the parent's when asked. World setters convert through the parent into
 * local values first.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::setLocalPosition(Vec3 p) {
    localPos_ = p;
    changed();
}

void Transform::setLocalRotation(Quat q) {
    localRot_ = glm::normalize(q);
    changed();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
}

Mat4 Transform::parentMatrix() const { return parent_ ? parent_->localToWorld() : Mat4(1.0f); }

const Mat4& Transform::localToWorld() const {
    if (!worldValid_) {
        // Scale applies first, then rotation, then translation: with scale 2 and position x = 5,
        // an unrotated local x = 1 lands at 7 in the parent.
        Mat4 local =
            glm::translate(Mat4(1.0f), localPos_) * glm::mat4_cast(localRot_) * glm::scale(Mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldValid_ = true;
    }
    return world_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPos_;
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    Quat q = localRot_;
    // Each ancestor multiplies from the left, so the outermost rotation is applied last.
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRot_ * q;
    return q;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}

void Transform::setPosition(Vec3 p) {
    // Example: under an unrotated parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    localPos_ = parent_ ? Vec3(glm::inverse(parentMatrix()) * Vec4(p, 1)) : p;
    changed();
}

void Transform::setRotation(Quat q) {
    localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    changed();
}

// Sets both with one walk over the subtree, where two separate setters would make two.
void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    localPos_ = parent_ ? Vec3(glm::inverse(parentMatrix()) * Vec4(p, 1)) : p;
    localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    changed();
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 f = normalizedOrZero(target - position());
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (f == Vec3(0.0f)) return;
    setRotation(lookRotation(f, worldUp));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(glm::inverse(localToWorld()) * Vec4(world, 1)); }

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    for (const Transform* p = parent; p; p = p->parent_) assert(p != this && "setParent would make a cycle");
    // World values are read before relinking, while the old parent chain still defines them.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        // World scale 6 under a parent of scale 2 gives local 3.
        localScale_ = worldScale / ps;
        worldValid_ = false;
        localPos_ = parent_ ? Vec3(glm::inverse(parentMatrix()) * Vec4(worldPos, 1)) : worldPos;
        localRot_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRot : worldRot);
    }
    owner_->hierarchyChanged();
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->owner_->name() == childName) return c;
    return nullptr;
}

void Transform::invalidate() {
    worldValid_ = false;
    owner_->notifyWorldChanged();
    // Children go stale too, since their matrices include this one.
    for (Transform* c : children_) c->invalidate();
}

void Transform::changed() { invalidate(); }

} // namespace eng
