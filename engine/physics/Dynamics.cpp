// Rigid bodies: shapes from the object's solid volumes, mass settings, forces, fixed
// steps and writing the simulation back to the objects.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Volume.h"

namespace eng {

// Bullet calls this at the start of its collision pass, so queued bodies are brought in line with
// their owners before boxes are read. Kinematic bodies are passed over: the loop refreshes dynamic
// ones only.
void SceneDynamicsWorld::updateAabbs() {
    owner_.flushDirty();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* rb = m_nonStaticRigidBodies[i];
        if (!rb->isStaticOrKinematicObject()) updateSingleAabb(rb);
    }
}

void SceneDynamicsWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    // Runs second because Bullet's pass has by now flushed the dirty bodies and refreshed the
    // boxes. The manifolds made here still reach solveConstraints, which comes later in the same
    // step.
    owner_.kept->collide();
}

void SceneDynamicsWorld::solveConstraints(btContactSolverInfo& info) {
    auto dynamic = [](const btCollisionObject* o) {
        const btRigidBody* rb = btRigidBody::upcast(o);
        return rb && rb->getInvMass() > 0;
    };
    manifolds_.resize(0);
    const int n = m_dispatcher1->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // A manifold can exist just to report touching; it pushes only when both sides have
        // contact response.
        if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
        if (dynamic(a) || dynamic(b)) manifolds_.push_back(m);
    }
    if (manifolds_.size() == 0 && m_constraints.size() == 0) return;
    bodies_.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) bodies_.push_back(m_nonStaticRigidBodies[i]);
    btTypedConstraint** constraints = m_constraints.size() ? &m_constraints[0] : nullptr;
    m_constraintSolver->prepareSolve(bodies_.size(), manifolds_.size());
    m_constraintSolver->solveGroup(bodies_.size() ? &bodies_[0] : nullptr, bodies_.size(),
                                   manifolds_.size() ? &manifolds_[0] : nullptr, manifolds_.size(), constraints,
                                   m_constraints.size(), info, m_debugDrawer, m_dispatcher1);
    m_constraintSolver->allSolved(info, m_debugDrawer);
}

void PhysicsWorld::Impl::rebuildCompound(PhysicsBody& b) {
    const Vec3 scale = b.object->transform().lossyScale();
    auto compound = std::make_unique<btCompoundShape>(false);
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    for (const auto& c : b.object->components()) {
        const auto* v = dynamic_cast<const Volume*>(c.get());
        if (!v || !v->isActiveAndEnabled() || v->isTrigger()) continue;
        auto s = makeShape(v->shape(), scale, true);
        if (!s) continue;
        // The compound keeps a plain pointer to the child, so parts must own the shape for as long
        // as the compound lives. The offset is in scaled units: center (1, 0, 0) at scale 2 puts
        // the child 2 units along x.
        compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(v->center() * scale)), s.get());
        parts.push_back(std::move(s));
    }
    replaceShape(b, std::move(compound));
    b.parts = std::move(parts); // the old compound that used the old parts is gone
    b.shapeScale = scale;
    b.shapeValid = true;
    b.builtMass = -1.0f; // inertia follows the new shape
}

void PhysicsWorld::Impl::applyRigidSettings(PhysicsBody& b) {
    const RigidBody& c = b.rigid();
    // Bullet reads mass 0 as immovable, so 0 and negative masses become 0.0001; NaN and infinity
    // become 1.
    const float mass = std::isfinite(c.mass) ? std::max(c.mass, 1e-4f) : 1.0f;
    const bool kinematic = c.isKinematic;
    if (b.builtMass == mass && b.builtKinematic == kinematic) return;
    btRigidBody* rb = b.rigidBody();
    // Bullet lists dynamic and kinematic bodies when they are added: re-add on a switch.
    const bool readd = b.inWorld && b.builtMass >= 0 && kinematic != b.builtKinematic;
    if (readd) leaveWorld(b);
    int flags = rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        rb->setMassProps(0, btVector3(0, 0, 0));
        // Setting mass 0 made Bullet mark the body static; the flags stored below replace that
        // with the kinematic mark.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        rb->setLinearVelocity(btVector3(0, 0, 0));
        rb->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // A compound takes its inertia from the box around its children: a ball of radius 0.5
        // would get mass / 6 instead of 0.1 * mass, so a single part is asked directly.
        if (b.parts.size() == 1) b.parts.front()->calculateLocalInertia(mass, inertia);
        else if (b.parts.empty()) inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass); // ball of radius 0.5
        else b.shape->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
    }
    rb->setCollisionFlags(flags);
    rb->updateInertiaTensor();
    b.builtMass = mass;
    b.builtKinematic = kinematic;
    if (readd) enterWorld(b);
}

void PhysicsWorld::Impl::integrateForces(float h) {
    for (PhysicsBody* b : rigidBodies) {
        if (!b->inWorld || b->builtKinematic) continue;
        const RigidBody& c = b->rigid();
        btRigidBody* rb = b->rigidBody();
        // Gravity is added as an acceleration and so ignores mass. With mass 2, force 10, no
        // gravity, h 0.02 and drag 0.5, a body at rest reaches 5 * 0.02 * 0.99 = 0.099.
        btVector3 accel = toBt(b->pendingForce) * rb->getInvMass();
        if (c.useGravity) accel += toBt(gravity);
        // The outer max lets strong drag stop a body but not reverse it: drag 60 at h 0.02 would
        // otherwise give a factor of -0.2. Negative drag counts as 0.
        btVector3 v = (rb->getLinearVelocity() + accel * h) * std::max(0.0f, 1.0f - std::max(0.0f, c.drag) * h);
        btVector3 w = rb->getAngularVelocity() + rb->getInvInertiaTensorWorld() * toBt(b->pendingTorque) * h;
        w *= std::max(0.0f, 1.0f - std::max(0.0f, c.angularDrag) * h);
        // The solver scales every angular impulse by this factor: 0 means contacts cannot spin it.
        rb->setAngularFactor(c.freezeRotation ? 0.0f : 1.0f);
        if (c.freezeRotation) w.setZero();
        rb->setLinearVelocity(v);
        rb->setAngularVelocity(w);
        // Cleared once used, so a force acts through one call and does not build up.
        b->pendingForce = Vec3(0.0f);
        b->pendingTorque = Vec3(0.0f);
    }
}

void PhysicsWorld::Impl::writeBack() {
    writingBack = true;
    for (PhysicsBody* b : rigidBodies) {
        if (!b->inWorld || b->builtKinematic) continue;
        const btTransform& t = b->rigidBody()->getWorldTransform();
        b->object->transform().setPositionAndRotation(toVec(t.getOrigin()), toQuat(t.getRotation()));
        // Read back from the object rather than copied from Bullet: placements compare exactly,
        // and rounding in the object's transform could otherwise look like a move.
        b->placed = placementOf(*b->object);
    }
    writingBack = false;
}

} // namespace eng
