#pragma once
// The physics of one scene: contact volumes, character movers, rigid bodies and queries,
// on Bullet (kept out of this header). The scene calls `step` at the start of each frame.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

/// A contact that began since the previous step.
struct ContactEvent {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    /// True when either side is a trigger volume (trigger entry); else a solid collision.
    bool trigger = false;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Brings volumes in line with their objects, advances rigid bodies by `dt` scaled
    /// seconds in fixed steps of `fixedStep`, and appends every contact that began.
    void step(float dt, float fixedStep, std::vector<ContactEvent>& began);

    struct Impl;
    [[nodiscard]] Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
