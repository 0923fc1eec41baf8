#pragma once
// Private to engine/physics: the Bullet side of a scene's physics. Nothing outside this
// folder includes it, so Bullet stays out of every public header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/KeptPairs.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

class Volume;
class RigidBody;
struct TriangleMesh;

// Conversions ------------------------------------------------------------------------
inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
bool finite(Vec3 v);

// Broadphase groups: static volumes meet only moving ones (and queries).
inline constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kQueryGroup = 0x40;
/// Volumes kept still: in no Bullet tree, seen by queries through their grid (KeptPairs.h).
inline constexpr int kKeptGroup = 0x80;
inline constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
/// Manifold points at most this far apart count as touching.
inline constexpr float kTouchSlop = 0.005f;
/// Queries search at most this far (float precision of hit fractions).
inline constexpr float kMaxQueryDistance = 100000.0f;

/// The search tree of one triangle mesh, shared by every volume using that mesh.
struct MeshShape {
    std::shared_ptr<const TriangleMesh> data;
    std::unique_ptr<btTriangleIndexVertexArray> array;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

/// World position, rotation and lossy scale of an object, as last brought into Bullet.
struct Placement {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1.0f};
    bool operator==(const Placement&) const = default;
};

/// The object's world placement now.
Placement placementOf(const GameObject& o);

/// One Bullet collision object standing for a volume, a character mover or a rigid body.
struct PhysicsBody {
    enum class Kind : std::uint8_t { Volume, Mover, Rigid };

    // What bringing a volume in line with its object reads comes first, together.
    Kind kind = Kind::Volume;
    bool inWorld = false;
    bool moving = false;
    bool trigger = false;
    bool ridesBody = false;   ///< a volume on an object with a rigid body
    bool objectMoves = false; ///< its object has a mover or a rigid body (set once, never cleared)
    bool hasPlacement = false;
    bool shapeValid = false;    ///< shape matches the owner's dimensions
    bool shapeRejected = false; ///< owner's shape is unusable (logged once)
    std::uint8_t layer = 0;     ///< collision layer (volumes only; others stay on 0)
    int dirtyIndex = -1;        ///< position in the dirty list, or -1
    Component* owner = nullptr;
    GameObject* object = nullptr;
    std::unique_ptr<btCollisionObject> co; ///< a btRigidBody for Kind::Rigid
    std::unique_ptr<btCollisionShape> shape;
    Placement placed;
    Vec3 shapeScale{0.0f};         ///< scale the shape was built for
    std::int64_t addedAtStep = -1; ///< step count when it last entered the world
    KeptEntry keptEntry;           ///< its place in the kept-still set, while in the world

    std::uint64_t serial = 0;                             ///< registration order within the world
    std::uint64_t objectSerial = 0;                       ///< registration order of the object
    std::vector<std::unique_ptr<btCollisionShape>> parts; ///< compound children (rigid)
    std::shared_ptr<MeshShape> mesh;

    // Rigid bodies.
    Vec3 pendingForce{0.0f};
    Vec3 pendingTorque{0.0f};
    float builtMass = -1.0f;
    bool builtKinematic = false;
    std::int64_t kinematicMovedAt = -1; ///< step count of the last move by game code

    // Character movers: dimensions the shape was built from.
    CharacterMover::Shape moverShape = CharacterMover::Shape::Capsule;
    float moverRadius = -1.0f;
    float moverHeight = -1.0f;

    [[nodiscard]] Volume& volume() const;
    [[nodiscard]] CharacterMover& mover() const;
    [[nodiscard]] RigidBody& rigid() const;
    [[nodiscard]] btRigidBody* rigidBody() const { return static_cast<btRigidBody*>(co.get()); }
};

inline PhysicsBody* bodyOf(const btCollisionObject* co) {
    return co ? static_cast<PhysicsBody*>(co->getUserPointer()) : nullptr;
}
inline PhysicsBody* bodyOf(const btBroadphaseProxy* p) {
    return bodyOf(static_cast<const btCollisionObject*>(p->m_clientObject));
}
/// Collects every body whose broadphase bounds meet a box, in the order the tree is walked.
struct GatherBodies final : btBroadphaseAabbCallback {
    std::vector<const PhysicsBody*>* into;
    explicit GatherBodies(std::vector<const PhysicsBody*>& out) : into(&out) {}
    bool process(const btBroadphaseProxy* p) override {
        if (const PhysicsBody* b = bodyOf(p)) into->push_back(b);
        return true;
    }
};
/// True when `a` is `b` or below it in the hierarchy.
bool isSelfOrBelow(const GameObject* a, const GameObject* b);
/// True when one object is the other or one of its ancestors.
bool related(const GameObject* a, const GameObject* b);

/// Which collision layers meet: bit j of entry i is set when layers i and j meet.
using LayerTable = std::array<std::uint32_t, PhysicsWorld::kLayers>;

/// Keeps static-static pairs, pairs within one object, pairs between an object and its own
/// children, and pairs of layers that do not meet out of the broadphase.
struct PairFilter final : btOverlapFilterCallback {
    const LayerTable* layers = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    /// The part that does not depend on broadphase groups: the layers meet and neither
    /// object is the other or below it.
    [[nodiscard]] bool meets(const PhysicsBody& a, const PhysicsBody& b) const;
};

/// A contact between two objects; ordered by registration, so event order is repeatable.
struct ContactKey {
    std::uint64_t sa = 0, sb = 0;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    bool trigger = false;
    [[nodiscard]] bool operator<(const ContactKey& o) const {
        if (sa != o.sa) return sa < o.sa;
        if (sb != o.sb) return sb < o.sb;
        return trigger < o.trigger;
    }
    [[nodiscard]] bool operator==(const ContactKey& o) const {
        return sa == o.sa && sb == o.sb && trigger == o.trigger;
    }
};
ContactKey makeKey(const PhysicsBody& x, const PhysicsBody& y, bool trigger);

/// Bullet's discrete world, trimmed for scenes of thousands of still volumes: it updates
/// only the bodies that changed, keeps no islands or sleeping, and solves every contact
/// of dynamic bodies as one group.
class SceneDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    SceneDynamicsWorld(btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s, btCollisionConfiguration* c,
                       PhysicsWorld::Impl& owner)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}

    /// One fixed step of dynamics, collision detection included.
    void substep(btScalar h) { internalSingleStepSimulation(h); }
    void updateAabbs() override;
    /// Bullet's collision pass, then the kept-still volumes' own pairs (KeptPairs).
    void performDiscreteCollisionDetection() override;
    void solveConstraints(btContactSolverInfo& info) override;

protected:
    void calculateSimulationIslands() override {}
    void updateActivationState(btScalar) override {}
    void saveKinematicState(btScalar) override {}

private:
    PhysicsWorld::Impl& owner_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
    btAlignedObjectArray<btCollisionObject*> bodies_;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Registration ---------------------------------------------------------------------
    PhysicsBody* add(Component& owner, PhysicsBody::Kind kind);
    /// Takes the body out of the world and frees it; `body` is set to null.
    void remove(PhysicsBody*& body);
    /// Marks the body for bringing in line with its owner before the next use.
    void queue(PhysicsBody& body);
    /// The object gained a mover or rigid body: its volumes join the moving group.
    void objectGainsMotion(GameObject& object, bool rigid);
    /// Brings every queued body in line with its owner.
    void flushDirty();

    // The frame ------------------------------------------------------------------------
    void step(float dt, float fixedStep, std::vector<ContactEvent>& began);
    /// Adds the object pairs whose manifolds touch now to `current`.
    void collectTouching();
    /// Adds mover hits, then reports the pairs of `current` not touching at the last step.
    void gatherContacts(std::vector<ContactEvent>& began);
    /// Rebuilds the broadphase tree of still volumes after a big batch joined it.
    void rebalance();
    /// A character mover touched `other` during a move; reported at the next step.
    void recordMoverHit(const PhysicsBody& mover, const PhysicsBody& other, bool trigger);

    // Rigid bodies ---------------------------------------------------------------------
    void applyRigidSettings(PhysicsBody& b);
    void rebuildCompound(PhysicsBody& b);
    void integrateForces(float h);
    void writeBack();

    // Character movers -----------------------------------------------------------------
    /// Collide-and-slide of the mover's shape from `center` by `displacement`; returns the
    /// new center and sets `flags`.
    Vec3 moveCharacter(PhysicsBody& mover, Vec3 center, Vec3 displacement, CollisionFlags& flags);

    // Bullet ---------------------------------------------------------------------------
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    PairFilter filter;
    LayerTable layers;
    std::unique_ptr<SceneDynamicsWorld> world;
    std::unique_ptr<KeptPairs> kept; ///< pairs of volumes kept still, outside the pair cache

    // State ----------------------------------------------------------------------------
    struct ObjectEntry {
        std::uint64_t serial = 0;
        int refs = 0;
    };
    std::unordered_map<const GameObject*, ObjectEntry> objects;
    std::unordered_map<const TriangleMesh*, std::weak_ptr<MeshShape>> meshes;
    std::vector<PhysicsBody*> dirty;
    std::vector<PhysicsBody*> rigidBodies; ///< registration order
    std::vector<ContactKey> previous;
    std::vector<ContactKey> current; ///< touching during this step (every substep)
    std::vector<ContactKey> moverHits;
    std::uint64_t nextSerial = 1;
    std::uint64_t nextObjectSerial = 1;
    std::int64_t stepCount = 0;
    /// Counts every change a query could see (a body synced, joining or leaving, a step).
    std::uint64_t revision = 0;
    float accumulator = 0.0f;
    float frameTime = 0.0f; ///< scaled time of the frame being stepped
    Vec3 gravity{0.0f, -9.81f, 0.0f};
    bool writingBack = false;
    std::size_t inWorldCount = 0;
    std::size_t movingCount = 0;
    int staticJoins = 0;           ///< still volumes added since the last step
    std::int64_t rebalanceAt = -1; ///< step at which to rebuild the still tree

private:
    void sync(PhysicsBody& b);
    void syncVolume(PhysicsBody& b, const Placement& now);
    void syncMover(PhysicsBody& b);
    void syncRigid(PhysicsBody& b, const Placement& now, bool moved);
    void setKinematicVelocity(PhysicsBody& b, const Placement& now);
    bool buildVolumeShape(PhysicsBody& b, Vec3 scale);
    bool buildMoverShape(PhysicsBody& b, Vec3 scale);
    void replaceShape(PhysicsBody& b, std::unique_ptr<btCollisionShape> shape);
    std::shared_ptr<MeshShape> meshShapeFor(const std::shared_ptr<const TriangleMesh>& mesh);
    void enterWorld(PhysicsBody& b);
    void leaveWorld(PhysicsBody& b);
    void becomeMoving(PhysicsBody& b);
    /// A volume on this object changed in a way its rigid body's shape depends on.
    void volumeChanged(PhysicsBody& b);
    void forgetObject(const GameObject* object);
};

/// Builds a Bullet shape for a volume shape at `scale` (absolute values for box and
/// sphere); `convexOnly` turns meshes into hulls for dynamic bodies. Null when unusable.
std::unique_ptr<btCollisionShape> makeShape(const struct VolumeShape& s, Vec3 scale, bool convexOnly);

/// The box a body is searched by: its leaf's in Bullet's tree, or its box in the grid
/// (engine/physics/Queries.cpp). False for a body in neither.
bool searchBox(const PhysicsBody& b, btVector3& lo, btVector3& hi);

/// The world's nearest-hit ray cast and its sphere sweep (engine/physics/Queries.cpp), over
/// the whole world (`bodies` null) or over the bodies a QueryRegion gathered.
bool nearestAlongRay(PhysicsWorld::Impl& impl, const std::vector<const PhysicsBody*>* bodies, Vec3 origin,
                     Vec3 direction, float maxDistance, RaycastHit& hit, bool includeTriggers);
std::vector<RaycastHit> sweepSphere(PhysicsWorld::Impl& impl, const std::vector<const PhysicsBody*>* bodies,
                                    Vec3 origin, float radius, Vec3 direction, float maxDistance, bool includeTriggers,
                                    QueryFilter only = nullptr);

} // namespace eng
