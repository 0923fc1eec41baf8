#pragma once
// The physics of one scene: contact volumes, character movers, rigid bodies and queries,
// on Bullet (kept out of this header). The scene calls `step` at the start of each frame.
//
// Volumes that have not moved since their first frame sit in a static broadphase group:
// pairs of two static volumes are never computed. A volume whose object moves later, or
// that belongs to an object with a CharacterMover or RigidBody, becomes moving for good
// (unless it is kept still: see Volume::setKeptStill; such volumes are in no broadphase
// tree and meet moving bodies and queries through a grid of their own,
// engine/physics/KeptPairs.h).
// Contacts are reported for pairs in which at least one side is moving.
//
// Collision layers: every volume sits on one layer (0 .. kLayers-1, default 0; movers and
// rigid bodies are on layer 0), and a table says which layers meet. Two volumes whose
// layers do not meet never form a broadphase pair, so they cost nothing however many pile
// together; queries (rays, sweeps, overlaps, character moves) still see every layer.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Component;
class GameObject;
class QueryRegion;

/// A contact that began since the previous step.
struct ContactEvent {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    /// True when either side is a trigger volume (trigger entry); else a solid collision.
    bool trigger = false;
};

/// A half-line in world space; the direction need not be unit length.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};
};

/// Where a ray or a sweep met a volume.
struct RaycastHit {
    /// The object whose volume (or mover or body) was hit.
    GameObject* object = nullptr;
    /// The volume, character mover or rigid body that was hit.
    const Component* volume = nullptr;
    Vec3 point{0.0f};
    /// Surface normal at the hit, pointing back towards the caster.
    Vec3 normal{0.0f};
    /// Distance travelled along the unit direction; 0 for a sweep that starts overlapping.
    float distance = 0.0f;
};

/// Which objects a query looks at: only those it returns true for. The others cost a query
/// no more than their bounds' test, however close they lie to its path.
using QueryFilter = bool (*)(const GameObject&);

/// Counters for tests and benchmarks.
struct PhysicsStats {
    std::size_t bodiesInWorld = 0; ///< volumes, movers and rigid bodies in the world
    std::size_t movingBodies = 0;  ///< of those, the ones in the moving group
    std::size_t pairs = 0;         ///< pairs of volumes whose boxes meet (each has a moving side)
    std::size_t touching = 0;      ///< object pairs touching at the last step
    int stillTreeDepth = 0;        ///< depth of the broadphase tree of still volumes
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

    /// Acceleration of rigid bodies that use gravity; (0, -9.81, 0) by default.
    [[nodiscard]] Vec3 gravity() const;
    void setGravity(Vec3 g);

    /// The nearest volume along the ray within `maxDistance`; triggers only on request.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, bool includeTriggers = false);
    /// Every volume a sphere of `radius` meets moving from `origin` along `direction` for
    /// `maxDistance`, nearest first; volumes overlapping at the start come first at 0. With
    /// `only`, the volumes of the objects it accepts: the same hits, in the same order, as
    /// the unfiltered list with the others left out.
    [[nodiscard]] std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                        bool includeTriggers = false, QueryFilter only = nullptr);
    /// Objects with a volume touching or inside the sphere, each once, in registration order.
    [[nodiscard]] std::vector<GameObject*> overlapSphere(Vec3 center, float radius, bool includeTriggers = true);

    /// The volumes whose bounds meet the box lo..hi, for many queries inside it (see
    /// engine/physics/QueryRegion.h); gather it again after the world changes.
    [[nodiscard]] QueryRegion region(Vec3 lo, Vec3 hi);

    /// Number of collision layers.
    static constexpr int kLayers = 32;
    /// Whether volumes on layers `a` and `b` meet (all layers meet by default). Set it
    /// while building a scene: pairs found before a change stay until a side re-enters.
    void setLayersMeet(int a, int b, bool meet);
    [[nodiscard]] bool layersMeet(int a, int b) const;

    /// Counters; walks the broadphase tree, so not for every frame.
    [[nodiscard]] PhysicsStats stats() const;

    struct Impl;
    [[nodiscard]] Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
