/*
 * Passes forces, impulses and velocity changes on to the Bullet body behind a component.
 * Continuous forces are only summed in the PhysicsBody for the coming step, while impulses and
 * velocity changes alter the Bullet body at once. Attaching creates the PhysicsBody that body_
 * points to; without one, setters do nothing and getters return zero. Enabling and placement
 * changes merely queue the body for a later update.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsImpl.h"

namespace eng {

RigidBody::~RigidBody() {
    if (body_) scene().physics().impl().remove(body_);
}

namespace {

/// Brings mass and inertia in line with the fields and volumes before a velocity change.
btRigidBody* prepared(PhysicsWorld::Impl& impl, PhysicsBody& b) {
    // Queued first so that this body is among those the flush handles.
    impl.queue(b);
    impl.flushDirty();
    impl.applyRigidSettings(b);
    return b.rigidBody();
}

} // namespace

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    // A vector that is not finite is dropped whole: a NaN added to a velocity would stay in it
    // from then on.
    if (!body_ || isKinematic || !finite(force)) return;
    auto& impl = scene().physics().impl();
    switch (mode) {
    case ForceMode::Force: body_->pendingForce += force; break;
    case ForceMode::Impulse: {
        btRigidBody* rb = prepared(impl, *body_);
        // With mass 2 the inverse mass is 0.5, so an impulse of 10 adds 5 to the velocity.
        rb->setLinearVelocity(rb->getLinearVelocity() + toBt(force) * rb->getInvMass());
        break;
    }
    case ForceMode::VelocityChange: {
        // Mass plays no part here, so the body need not go through prepared() first.
        btRigidBody* rb = body_->rigidBody();
        rb->setLinearVelocity(rb->getLinearVelocity() + toBt(force));
        break;
    }
    }
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (!body_ || isKinematic || !finite(torque)) return;
    auto& impl = scene().physics().impl();
    switch (mode) {
    case ForceMode::Force: body_->pendingTorque += torque; break;
    case ForceMode::Impulse: {
        btRigidBody* rb = prepared(impl, *body_);
        rb->setAngularVelocity(rb->getAngularVelocity() + rb->getInvInertiaTensorWorld() * toBt(torque));
        break;
    }
    case ForceMode::VelocityChange: {
        btRigidBody* rb = body_->rigidBody();
        rb->setAngularVelocity(rb->getAngularVelocity() + toBt(torque));
        break;
    }
    }
}

Vec3 RigidBody::velocity() const { return body_ ? toVec(body_->rigidBody()->getLinearVelocity()) : Vec3(0.0f); }
Vec3 RigidBody::angularVelocity() const { return body_ ? toVec(body_->rigidBody()->getAngularVelocity()) : Vec3(0.0f); }

void RigidBody::setVelocity(Vec3 v) {
    if (body_ && finite(v) && !isKinematic) body_->rigidBody()->setLinearVelocity(toBt(v));
}

void RigidBody::setAngularVelocity(Vec3 w) {
    if (body_ && finite(w) && !isKinematic) body_->rigidBody()->setAngularVelocity(toBt(w));
}

void RigidBody::onAttached() {
    auto& impl = scene().physics().impl();
    body_ = impl.add(*this, PhysicsBody::Kind::Rigid);
    wantWorldChanges();
    impl.objectGainsMotion(object(), true);
}

void RigidBody::onDestroyed() { scene().physics().impl().remove(body_); }

void RigidBody::onEnabledChanged() {
    if (body_) scene().physics().impl().queue(*body_);
}

void RigidBody::onWorldChanged() {
    auto& impl = scene().physics().impl();
    // The simulation's own write to the object must not queue the body again, hence the
    // writingBack test.
    if (body_ && !impl.writingBack) impl.queue(*body_);
}

} // namespace eng
