#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsImpl.h"

namespace eng {

namespace {
/// Frames longer than this many fixed steps drop the rest (no spiral of catching up).
constexpr int kMaxSubsteps = 8;
/// Still volumes joining within one frame that make the still tree worth rebuilding.
constexpr int kRebalanceBatch = 1024;
/// Steps between looks at the still tree's depth, and the volumes it needs to be looked at.
constexpr std::int64_t kDepthLookSteps = 60;
constexpr int kDepthLookLeaves = 64;

/// Bullet's pools of contact manifolds and pair algorithms hold 4096 each by default (about
/// 4 MB, all touched up front); the game's scenes keep under a dozen touching pairs, and
/// past its pool Bullet takes each one from the heap.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}
} // namespace

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

PhysicsWorld::Impl::Impl()
    : config(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher(std::make_unique<btCollisionDispatcher>(config.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()) {
    layers.fill(~0u);
    filter.layers = &layers;
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world = std::make_unique<SceneDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get(), *this);
    kept = std::make_unique<KeptPairs>(*dispatcher, *world, filter);
    world->setForceUpdateAllAabbs(false);
    broadphase->m_fupdates = 0; // see rebalance()
    broadphase->m_deferedcollide = true;
    world->setGravity(btVector3(0, 0, 0)); // gravity is applied per body (useGravity)
}

PhysicsWorld::Impl::~Impl() {
    // Components unregister before the scene lets go of its physics; anything left is
    // taken out so Bullet never frees an object it still lists.
    for (int i = world->getNumCollisionObjects() - 1; i >= 0; --i)
        world->removeCollisionObject(world->getCollisionObjectArray()[i]);
}

void PhysicsWorld::Impl::step(float dt, float fixedStep, std::vector<ContactEvent>& began) {
    frameTime = std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f;
    ++revision;
    flushDirty();
    for (PhysicsBody* b : rigidBodies) // kinematic bodies left alone this frame stand still
        if (b->builtKinematic && b->kinematicMovedAt != stepCount) {
            b->rigidBody()->setLinearVelocity(btVector3(0, 0, 0));
            b->rigidBody()->setAngularVelocity(btVector3(0, 0, 0));
        }
    if (!(fixedStep > 0.0f)) fixedStep = 0.02f;
    int steps = 0;
    if (dt > 0.0f && std::isfinite(dt)) {
        accumulator += dt;
        steps = static_cast<int>(accumulator / fixedStep);
        accumulator -= static_cast<float>(steps) * fixedStep;
        if (steps > kMaxSubsteps) steps = kMaxSubsteps;
        accumulator = std::clamp(accumulator, 0.0f, fixedStep);
    }
    if (steps > 0 && !rigidBodies.empty()) {
        for (PhysicsBody* b : rigidBodies) applyRigidSettings(*b);
        for (int i = 0; i < steps; ++i) {
            integrateForces(fixedStep);
            world->substep(fixedStep);
            collectTouching(); // a bounce within the frame still counts
        }
        writeBack();
    }
    world->performDiscreteCollisionDetection();
    gatherContacts(began);
    rebalance();
    ++stepCount;
}

void PhysicsWorld::Impl::rebalance() {
    // Only after a big batch (a scene being built): a few milliseconds, once. Tiles laid
    // a few at a time go in by Bullet's own insertion; its incremental pass, which would
    // walk a share of every still volume each step, is off (m_fupdates).
    if (staticJoins >= kRebalanceBatch) {
        // Bullet moves a volume into the still tree after two quiet steps.
        rebalanceAt = stepCount + btDbvtBroadphase::STAGECOUNT + 1;
    }
    staticJoins = 0;
    btDbvt& still = broadphase->m_sets[1];
    if (rebalanceAt >= 0 && stepCount >= rebalanceAt) {
        still.optimizeTopDown(8);
        rebalanceAt = -1;
        return;
    }
    // Laid a few at a time along a track, and settling there from the moving tree (a body
    // still for a few steps moves over), volumes make the still tree deeper as a run goes
    // on: every box update and search walks it. Now and then it is looked at, and rebuilt
    // once much deeper than a balanced one (the same volumes: the same pairs and hits).
    if (stepCount % kDepthLookSteps != 0 || still.m_leaves < kDepthLookLeaves) return;
    const int balanced = static_cast<int>(std::ceil(std::log2(static_cast<double>(still.m_leaves))));
    if (btDbvt::maxdepth(still.m_root) > 2 * balanced) still.optimizeTopDown(8);
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt, float fixedStep, std::vector<ContactEvent>& began) {
    impl_->step(dt, fixedStep, began);
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(Vec3 g) {
    if (finite(g)) impl_->gravity = g;
}

void PhysicsWorld::setLayersMeet(int a, int b, bool meet) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
    auto set = [&](int i, int j) {
        if (meet) impl_->layers[i] |= 1u << j;
        else impl_->layers[i] &= ~(1u << j);
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::layersMeet(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return (impl_->layers[a] >> b) & 1u;
}

PhysicsStats PhysicsWorld::stats() const {
    PhysicsStats s;
    s.bodiesInWorld = impl_->inWorldCount;
    s.movingBodies = impl_->movingCount;
    s.pairs = static_cast<std::size_t>(impl_->broadphase->getOverlappingPairCache()->getNumOverlappingPairs()) +
              impl_->kept->pairs();
    s.touching = impl_->previous.size();
    const btDbvt& still = impl_->broadphase->m_sets[1];
    s.stillTreeDepth = still.m_root ? btDbvt::maxdepth(still.m_root) : 0;
    return s;
}

} // namespace eng
