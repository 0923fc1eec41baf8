#pragma once
// A simulated body. Its shape is made of the solid volumes on its own object; the
// simulation writes the object's world position and rotation after every physics step.
// A kinematic body is moved by its object and pushes dynamic bodies without being pushed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsBody;

/// How addForce and addTorque read their vector.
enum class ForceMode {
    Force,          ///< continuous, divided by mass, applied over the next physics step
    Impulse,        ///< instant, divided by mass (or inertia)
    VelocityChange, ///< instant, ignores mass
};

class RigidBody final : public Component {
public:
    // Fields, read at every physics step.
    float mass = 1.0f;
    bool useGravity = true;
    /// Linear damping per second: velocity shrinks by drag x dt each step.
    float drag = 0.0f;
    /// Angular damping per second.
    float angularDrag = 0.05f;
    bool isKinematic = false;
    /// Keeps the body's rotation where game code puts it: contacts and torques give it no
    /// spin (a rider that sets its own rotation every frame would otherwise fight them).
    bool freezeRotation = false;

    ~RigidBody() override;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Torque about world axes (radians for the velocity modes).
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    [[nodiscard]] Vec3 velocity() const;
    void setVelocity(Vec3 v);
    /// World angular velocity in radians per second.
    [[nodiscard]] Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);

protected:
    void onAttached() override;
    void onDestroyed() override;
    void onEnabledChanged() override;
    void onWorldChanged() override;

private:
    friend struct PhysicsWorld::Impl;
    PhysicsBody* body_ = nullptr;
};

} // namespace eng
