/*
 * Ties a mover to its physics body: the body is added on attachment, queued again when the enabled
 * state or placement changes, and swept by move(), which keeps the resulting flags and grounded
 * state.
 */
#include "engine/physics/CharacterMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsImpl.h"

namespace eng {

CharacterMover::~CharacterMover() {
    if (body_) scene().physics().impl().remove(body_);
}

CollisionFlags CharacterMover::move(Vec3 displacement) {
    flags_ = CollisionFlags::None;
    if (!body_ || !isActiveAndEnabled() || !finite(displacement)) {
        grounded_ = false;
        return flags_;
    }
    auto& impl = scene().physics().impl();
    // Queued before the flush, so that a changed shape field is taken up by this very move.
    if (shape != body_->moverShape || radius != body_->moverRadius || height != body_->moverHeight) impl.queue(*body_);
    impl.flushDirty(); // everything else where it is now
    if (!body_->inWorld) {
        grounded_ = false;
        return flags_;
    }
    Transform& t = transform();
    // The sweep works on the shape's centre; without rotation, scale 2 and center (0, 1, 0) give
    // offset (0, 2, 0).
    const Vec3 offset = t.transformPoint(center) - t.position();
    CollisionFlags f = CollisionFlags::None;
    const Vec3 end = impl.moveCharacter(*body_, t.position() + offset, displacement, f);
    flags_ = f;
    // Set after the sweep, since moveCharacter() reads the previous value to allow stepping.
    grounded_ = any(f & CollisionFlags::Below);
    t.setPosition(end - offset);
    return flags_;
}

void CharacterMover::onAttached() {
    auto& impl = scene().physics().impl();
    body_ = impl.add(*this, PhysicsBody::Kind::Mover);
    wantWorldChanges();
    impl.objectGainsMotion(object(), false);
}

void CharacterMover::onDestroyed() { scene().physics().impl().remove(body_); }

void CharacterMover::onEnabledChanged() {
    if (body_) scene().physics().impl().queue(*body_);
}

void CharacterMover::onWorldChanged() {
    if (body_) scene().physics().impl().queue(*body_);
}

} // namespace eng
