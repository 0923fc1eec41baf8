// Registration of volumes, movers and bodies, and bringing them in line with their objects.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshVolume.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Volume.h"

namespace eng {

namespace {

bool finite(const Placement& p) {
    return eng::finite(p.position) && eng::finite(p.scale) && std::isfinite(p.rotation.x) &&
           std::isfinite(p.rotation.y) && std::isfinite(p.rotation.z) && std::isfinite(p.rotation.w);
}

bool hasMotion(const GameObject& o) { return o.get<CharacterMover>() || o.get<RigidBody>(); }

// Leaves exactly one of the two flags set, whichever was set before, and touches no other flag.
void setStaticFlags(btCollisionObject& co, bool moving) {
    int f = co.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    f |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    co.setCollisionFlags(f);
}

} // namespace

// A snapshot in world space, so a moved parent shows up as a change on the child as well.
Placement placementOf(const GameObject& o) {
    const Transform& t = o.transform();
    return {t.position(), t.rotation(), t.lossyScale()};
}

// These casts are unchecked: the caller must have tested the kind, which add sets together with
// the owner.
Volume& PhysicsBody::volume() const { return static_cast<Volume&>(*owner); }
CharacterMover& PhysicsBody::mover() const { return static_cast<CharacterMover&>(*owner); }
RigidBody& PhysicsBody::rigid() const { return static_cast<RigidBody&>(*owner); }

// Climbs from a to the root looking for b, so an object counts as below itself.
bool isSelfOrBelow(const GameObject* a, const GameObject* b) {
    for (const Transform* t = &a->transform(); t; t = t->parent())
        if (&t->object() == b) return true;
    return false;
}

// True along one line of descent only; two siblings under the same parent are not related.
bool related(const GameObject* a, const GameObject* b) { return isSelfOrBelow(a, b) || isSelfOrBelow(b, a); }

// Registration -------------------------------------------------------------------------

PhysicsBody* PhysicsWorld::Impl::add(Component& owner, PhysicsBody::Kind kind) {
    // The body is held by raw pointer until remove deletes it. It only gets queued here; shape,
    // transform and world entry follow when the queue is flushed.
    auto* b = new PhysicsBody;
    b->kind = kind;
    b->owner = &owner;
    b->object = &owner.object();
    b->serial = nextSerial++;
    ObjectEntry& e = objects[b->object];
    // Counts the bodies on this object. The first one draws the object's serial and later ones
    // share it.
    if (e.refs++ == 0) e.serial = nextObjectSerial++;
    b->objectSerial = e.serial;
    if (kind == PhysicsBody::Kind::Rigid) {
        // Starts with no motion state and no shape; syncRigid builds the compound before the body
        // enters the world. Bullet's own gravity, damping and sleeping are all switched off below.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, nullptr);
        auto rb = std::make_unique<btRigidBody>(info);
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
        rb->setActivationState(DISABLE_DEACTIVATION);
        rb->setDamping(0, 0);
        b->co = std::move(rb);
        b->moving = true;
        rigidBodies.push_back(b);
    } else {
        b->co = std::make_unique<btCollisionObject>();
        b->moving = kind == PhysicsBody::Kind::Mover;
        b->ridesBody = kind == PhysicsBody::Kind::Volume && b->object->get<RigidBody>();
        b->objectMoves = hasMotion(*b->object);
    }
    // The way back from a Bullet object to its body.
    b->co->setUserPointer(b);
    queue(*b);
    return b;
}

// Clears the caller's pointer and does nothing if it is already null. The body leaves the queue,
// the world and the rigid list while it is still alive, because each of those steps reads it.
void PhysicsWorld::Impl::remove(PhysicsBody*& body) {
    PhysicsBody* b = body;
    if (!b) return;
    body = nullptr;
    if (b->dirtyIndex >= 0) {
        const int i = b->dirtyIndex;
        // Fills the gap with the last entry instead of shifting the rest: removing slot 1 of 5
        // moves entry 4 into slot 1 and corrects its stored index. If b is itself the last entry,
        // it is simply popped.
        dirty[i] = dirty.back();
        dirty[i]->dirtyIndex = i;
        dirty.pop_back();
    }
    leaveWorld(*b);
    if (b->kind == PhysicsBody::Kind::Rigid) std::erase(rigidBodies, b);
    volumeChanged(*b);
    GameObject* object = b->object;
    delete b;
    auto it = objects.find(object);
    // With the last body gone, contact records that name the object are dropped too; they hold
    // plain pointers that could dangle or match a later object at the same address.
    if (it != objects.end() && --it->second.refs == 0) {
        objects.erase(it);
        forgetObject(object);
    }
}

void PhysicsWorld::Impl::forgetObject(const GameObject* object) {
    auto involves = [object](const ContactKey& k) { return k.a == object || k.b == object; };
    std::erase_if(previous, involves);
    std::erase_if(moverHits, involves);
}

void PhysicsWorld::Impl::queue(PhysicsBody& b) {
    // The index doubles as the queued mark, so a body is in the list at most once however often it
    // is queued.
    if (b.dirtyIndex >= 0) return;
    b.dirtyIndex = static_cast<int>(dirty.size());
    dirty.push_back(&b);
}

// Brings volumes registered earlier in line with a mover or rigid body that arrives later. Both
// marks are only ever switched on here, and the queued sync then turns the volume into a moving
// one.
void PhysicsWorld::Impl::objectGainsMotion(GameObject& object, bool rigid) {
    for (const auto& c : object.components())
        if (auto* v = dynamic_cast<Volume*>(c.get()); v && v->body_) {
            v->body_->ridesBody = v->body_->ridesBody || rigid;
            v->body_->objectMoves = true;
            queue(*v->body_);
        }
}

namespace {

// Maps different inputs to different outputs, so two serials never tie and the sort order depends
// on the serials alone, not on addresses.
std::uint64_t scramble(std::uint64_t x) { // splitmix64
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

} // namespace

void PhysicsWorld::Impl::flushDirty() {
    // Bullet's tree grows one leaf at a time towards the nearest leaf: volumes laid out in
    // a row (a scene's tiles) would make it a chain. A big batch goes in shuffled (always
    // the same way) so the tree stays shallow.
    if (dirty.size() >= 64) {
        std::sort(dirty.begin(), dirty.end(),
                  [](const PhysicsBody* a, const PhysicsBody* b) { return scramble(a->serial) < scramble(b->serial); });
        // Sorting moved the entries, so their stored slots are written again; remove and queue
        // rely on them.
        for (std::size_t i = 0; i < dirty.size(); ++i) dirty[i]->dirtyIndex = static_cast<int>(i);
    }
    // Syncing may queue more bodies (a volume asks its rigid body to rebuild).
    for (std::size_t i = 0; i < dirty.size(); ++i) {
        PhysicsBody* b = dirty[i];
        // Cleared before the sync so that the body can be queued again from within it.
        b->dirtyIndex = -1;
        sync(*b);
    }
    dirty.clear();
}

// Entering and leaving -------------------------------------------------------------------

void PhysicsWorld::Impl::enterWorld(PhysicsBody& b) {
    ++revision;
    const bool keptStill = !b.moving && b.kind == PhysicsBody::Kind::Volume && b.volume().keptStill();
    // The group and mask decide which pairs can form. Still volumes pair with moving bodies and
    // queries but not with each other, kept-still ones carry only the query mask, and moving
    // bodies accept every group.
    const int group = b.moving ? kMovingGroup : keptStill ? kKeptGroup : kStaticGroup;
    const int mask = b.moving ? kAllGroups : keptStill ? kQueryGroup : (kMovingGroup | kQueryGroup);
    if (b.kind == PhysicsBody::Kind::Rigid) {
        world->addRigidBody(b.rigidBody(), group, mask);
    } else {
        setStaticFlags(*b.co, b.moving);
        if (keptStill) kept->enter(b, *broadphase, group, mask); // the grid is its only index
        else world->addCollisionObject(b.co.get(), group, mask);
    }
    b.inWorld = true;
    b.addedAtStep = stepCount;
    kept->entered(b);
    ++inWorldCount;
    if (b.moving) ++movingCount;
    else ++staticJoins;
}

void PhysicsWorld::Impl::leaveWorld(PhysicsBody& b) {
    if (!b.inWorld) return;
    ++revision;
    // Read before the entry is taken out of the kept structure. A body from the grid was never
    // added to the Bullet world, so only its handle is cleared; the others are removed through the
    // world.
    const bool inGrid = b.keptEntry.keptSlot >= 0;
    kept->leaving(b);
    if (inGrid) b.co->setBroadphaseHandle(nullptr);
    else world->removeCollisionObject(b.co.get());
    b.inWorld = false;
    --inWorldCount;
    if (b.moving) --movingCount;
}

// One way: nothing here turns a moving body back into a still one. Groups are fixed on entry, so a
// body already in the world has to leave and enter again.
void PhysicsWorld::Impl::becomeMoving(PhysicsBody& b) {
    if (b.moving) return;
    const bool was = b.inWorld;
    leaveWorld(b);
    b.moving = true;
    if (was) {
        const std::int64_t added = b.addedAtStep;
        enterWorld(b);
        // enterWorld stamps the current step; the old stamp is put back because the body did not
        // join just now.
        b.addedAtStep = added;
    }
}

// A volume that rides a rigid body is part of that body's compound, so any change to it marks the
// compound stale and queues the body. Other volumes are ignored.
void PhysicsWorld::Impl::volumeChanged(PhysicsBody& b) {
    if (b.kind != PhysicsBody::Kind::Volume || !b.ridesBody) return;
    if (RigidBody* rb = b.object->get<RigidBody>(); rb && rb->body_) {
        rb->body_->shapeValid = false;
        queue(*rb->body_);
    }
}

// Shapes ---------------------------------------------------------------------------------

std::unique_ptr<btCollisionShape> makeShape(const VolumeShape& s, Vec3 scale, bool convexOnly) {
    const Vec3 as = glm::abs(scale);
    switch (s.kind) {
    case VolumeShape::Kind::Box: {
        // Size 2, 1, 4 under scale 1, -2, 1 gives half extents 1, 1, 2. The floor keeps a flat box
        // from having zero thickness.
        const Vec3 half = glm::max(glm::abs(s.size) * as * 0.5f, Vec3(1e-4f));
        auto box = std::make_unique<btBoxShape>(toBt(half));
        // The margin shrinks with thin boxes: a smallest half extent of 0.05 gives 0.01, while
        // anything from 0.1 up gives the full 0.02.
        box->setMargin(std::min(0.02f, 0.2f * std::min({half.x, half.y, half.z})));
        return box;
    }
    case VolumeShape::Kind::Sphere:
        // A sphere cannot be stretched, so the largest axis wins: radius 0.5 under scale 1, 3, 2
        // becomes 1.5.
        return std::make_unique<btSphereShape>(std::max(std::abs(s.radius) * std::max({as.x, as.y, as.z}), 1e-4f));
    case VolumeShape::Kind::Mesh: {
        if (!convexOnly || !s.mesh || !s.mesh->valid()) return nullptr;
        auto hull = std::make_unique<btConvexHullShape>();
        // Uses the signed scale, so a mirrored object gets a mirrored hull. The bounds are left
        // alone per point and computed once after the loop.
        for (Vec3 v : s.mesh->vertices) hull->addPoint(toBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        return hull;
    }
    }
    return nullptr;
}

// Volumes with the same mesh share one triangle tree. The cache holds weak references, so the tree
// goes when its last user does.
std::shared_ptr<MeshShape> PhysicsWorld::Impl::meshShapeFor(const std::shared_ptr<const TriangleMesh>& mesh) {
    auto& slot = meshes[mesh.get()];
    if (auto shared = slot.lock()) return shared;
    auto m = std::make_shared<MeshShape>();
    // Bullet reads the vertex and index arrays in place, so the shape keeps the mesh alive. That
    // also stops another mesh from taking the address used as key while the shape exists.
    m->data = mesh;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    m->array = std::make_unique<btTriangleIndexVertexArray>();
    m->array->addIndexedMesh(part, PHY_INTEGER);
    m->bvh = std::make_unique<btBvhTriangleMeshShape>(m->array.get(), true);
    // Must come before the sweep below: an empty slot counts as expired and would be erased along
    // with the dead ones.
    slot = m;
    // Drop entries whose meshes are gone so the cache does not grow without end.
    std::erase_if(meshes, [](const auto& e) { return e.second.expired(); });
    return m;
}

void PhysicsWorld::Impl::replaceShape(PhysicsBody& b, std::unique_ptr<btCollisionShape> shape) {
    if (b.inWorld && b.keptEntry.keptSlot < 0) {
        // Pair algorithms hold on to the old shape.
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(b.co->getBroadphaseHandle(), dispatcher.get());
    }
    if (b.inWorld) kept->dropPairsOf(b);
    // The Bullet object is pointed at the new shape before the move destroys the old one, so it
    // never refers to a freed shape.
    b.co->setCollisionShape(shape.get());
    b.shape = std::move(shape);
}

bool PhysicsWorld::Impl::buildVolumeShape(PhysicsBody& b, Vec3 scale) {
    const VolumeShape s = b.volume().shape();
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<MeshShape> mesh;
    if (s.kind == VolumeShape::Kind::Mesh) {
        if (s.mesh && s.mesh->valid()) {
            mesh = meshShapeFor(s.mesh);
            Vec3 k = scale;
            // Keeps the sign while lifting tiny factors off zero: 0 becomes 0.0001 and -0.00001
            // becomes -0.0001.
            for (int i = 0; i < 3; ++i)
                if (std::abs(k[i]) < 1e-4f) k[i] = k[i] < 0 ? -1e-4f : 1e-4f;
            if (k == Vec3(1.0f)) {
                // Unscaled: the tree itself, shared. Bullet sweeps a convex shape through a
                // plain triangle-mesh tree along the path, but through a scaled one it tests
                // every triangle in the box around the whole sweep.
                auto plain = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true, false);
                // Borrows the shared tree without owning it, which is why the body also has to
                // hold the MeshShape.
                plain->setOptimizedBvh(mesh->bvh->getOptimizedBvh());
                shape = std::move(plain);
            } else {
                shape = std::make_unique<btScaledBvhTriangleMeshShape>(mesh->bvh.get(), toBt(k));
            }
        }
    } else {
        shape = makeShape(s, scale, false);
    }
    if (!shape) {
        // Logged once per run of failures; a successful build arms the message again.
        if (!b.shapeRejected)
            b.owner->engine().log().write("Mesh volume on \"" + b.object->name() +
                                          "\" has no usable triangles; it stays out of the physics world");
        b.shapeRejected = true;
        return false;
    }
    b.shapeRejected = false;
    replaceShape(b, std::move(shape));
    b.mesh = std::move(mesh); // after the shape that used the old tree is gone
    // Stores the scale as given, not the lifted one. syncVolume compares it with the object's
    // scale, and a flattened mesh would otherwise be rebuilt on every sync.
    b.shapeScale = scale;
    b.shapeValid = true;
    return true;
}

bool PhysicsWorld::Impl::buildMoverShape(PhysicsBody& b, Vec3 scale) {
    const CharacterMover& m = b.mover();
    const Vec3 as = glm::abs(scale);
    // The wider of the two horizontal scales sets the radius. Radius 0.5 and height 1.8 under
    // scale 1, 1, 2 give r = 1 and h = 2, since h may not fall below the two end caps.
    const float r = std::max(std::abs(m.radius) * std::max(as.x, as.z), 1e-3f);
    const float h = std::max(std::abs(m.height) * as.y, 2.0f * r);
    std::unique_ptr<btCollisionShape> shape;
    if (m.shape == CharacterMover::Shape::Box) {
        auto box = std::make_unique<btBoxShape>(btVector3(r, h * 0.5f, r));
        box->setMargin(std::min(0.02f, 0.2f * r));
        shape = std::move(box);
    } else {
        // Bullet's capsule height covers only the straight part between the caps, so both radii
        // come off; at the minimum height it is 0 and the capsule is a sphere.
        shape = std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
    }
    replaceShape(b, std::move(shape));
    // The unscaled settings are kept so that syncMover can tell when game code has changed them.
    b.moverShape = m.shape;
    b.moverRadius = m.radius;
    b.moverHeight = m.height;
    b.shapeScale = scale;
    b.shapeValid = true;
    return true;
}

// Sync -------------------------------------------------------------------------------------

void PhysicsWorld::Impl::sync(PhysicsBody& b) {
    ++revision;
    const Placement now = placementOf(*b.object);
    // A disabled owner or a NaN or infinite placement takes the body out of the world and stops
    // here, so the last good placement is kept.
    if (!b.owner->isActiveAndEnabled() || !finite(now)) {
        if (b.inWorld) {
            leaveWorld(b);
            volumeChanged(b);
        }
        return;
    }
    // False on the first sync, when there is no earlier placement to compare with.
    const bool moved = b.hasPlacement && !(now == b.placed);
    // Moving after the frame it joined in makes a volume moving for good; so does a mover
    // or rigid body on its object.
    const bool keptStill = b.kind == PhysicsBody::Kind::Volume && b.volume().keptStill();
    // A volume that joined at step 10 may still be moved into place while the count is 10; a move
    // seen at step 11 makes it a moving one.
    if (b.inWorld && moved && b.addedAtStep < stepCount && !keptStill) becomeMoving(b);
    if (!b.moving && b.objectMoves) becomeMoving(b);

    switch (b.kind) {
    case PhysicsBody::Kind::Volume: syncVolume(b, now); break;
    case PhysicsBody::Kind::Mover: syncMover(b); break;
    case PhysicsBody::Kind::Rigid: syncRigid(b, now, moved); break;
    }
    // Written after the switch, because setKinematicVelocity needs the previous placement to
    // measure the move.
    b.placed = now;
    b.hasPlacement = true;
}

void PhysicsWorld::Impl::syncVolume(PhysicsBody& b, const Placement& now) {
    const Volume& v = b.volume();
    // Collects what a rigid body's compound would have to follow: shape, trigger state, layer or
    // entry. A new position alone does not count.
    bool changed = false;
    if (!b.shapeValid || now.scale != b.shapeScale) {
        if (!buildVolumeShape(b, now.scale)) {
            if (b.inWorld) {
                leaveWorld(b);
                volumeChanged(b);
            }
            return;
        }
        changed = true;
    }
    if (b.trigger != v.isTrigger()) {
        b.trigger = v.isTrigger();
        changed = true;
    }
    if (b.layer != v.layer()) {
        b.layer = static_cast<std::uint8_t>(v.layer());
        if (b.inWorld) { // pairs are filtered when they form: enter again under the new layer
            const std::int64_t added = b.addedAtStep;
            leaveWorld(b);
            enterWorld(b);
            b.addedAtStep = added;
        }
        changed = true;
    }
    // On a rigid body the body's own shape does the pushing; the volume only reports.
    int f = b.co->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (b.trigger || b.ridesBody) f |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.co->setCollisionFlags(f);
    // The centre is scaled, then rotated, then moved: centre 0, 1, 0 on an unrotated object at 10,
    // 0, 0 with scale 2 ends up at 10, 2, 0.
    const Vec3 origin = now.position + now.rotation * (v.center() * now.scale);
    b.co->setWorldTransform(btTransform(toBt(now.rotation), toBt(origin)));
    if (!b.inWorld) {
        enterWorld(b);
        changed = true;
    } else {
        if (!kept->carry(b)) world->updateSingleAabb(b.co.get()); // kept-still ones: in the grid alone
        kept->moved(b);
    }
    if (changed) volumeChanged(b);
}

void PhysicsWorld::Impl::syncMover(PhysicsBody& b) {
    const CharacterMover& m = b.mover();
    const Vec3 scale = b.object->transform().lossyScale();
    // Radius, height and shape are compared on every sync, so edits by game code take effect
    // without a separate notice.
    if (!b.shapeValid || scale != b.shapeScale || m.shape != b.moverShape || m.radius != b.moverRadius ||
        m.height != b.moverHeight)
        buildMoverShape(b, scale);
    const Vec3 c = b.object->transform().transformPoint(m.center);
    // The object's rotation reaches the centre only; the shape itself stays upright however the
    // object is turned.
    b.co->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(c)));
    if (!b.inWorld) enterWorld(b);
    else world->updateSingleAabb(b.co.get());
}

void PhysicsWorld::Impl::setKinematicVelocity(PhysicsBody& b, const Placement& now) {
    // Bodies it pushes see it move at the speed game code moved it.
    btRigidBody* rb = b.rigidBody();
    btVector3 v(0, 0, 0), w(0, 0, 0);
    // With no frame time there is no speed to measure, and both velocities are set to zero.
    if (frameTime > 0.0f) {
        // Distance over time since the last sync: 0.5 m in 0.02 s gives 25 m/s.
        v = toBt((now.position - b.placed.position) / frameTime);
        Quat dq = now.rotation * glm::inverse(b.placed.rotation);
        // A quaternion and its negative describe the same rotation. A negative w means more than
        // half a turn, so 350 degrees one way becomes 10 degrees the other way.
        if (dq.w < 0.0f) dq = -dq; // the short way round
        w = toBt(glm::axis(dq) * (glm::angle(dq) / frameTime));
        if (!std::isfinite(w.x()) || !std::isfinite(w.y()) || !std::isfinite(w.z())) w.setZero();
    }
    rb->setLinearVelocity(v);
    rb->setAngularVelocity(w);
    b.kinematicMovedAt = stepCount;
}

void PhysicsWorld::Impl::syncRigid(PhysicsBody& b, const Placement& now, bool moved) {
    btRigidBody* rb = b.rigidBody();
    if (!b.shapeValid || now.scale != b.shapeScale) rebuildCompound(b);
    const btTransform t(toBt(now.rotation), toBt(now.position));
    // On entry the body is simply put where its object is. No velocity is derived, as there is no
    // earlier place in the world to measure from.
    if (!b.inWorld) {
        rb->setWorldTransform(t);
        rb->setInterpolationWorldTransform(t);
        applyRigidSettings(b);
        enterWorld(b);
        return;
    }
    if (moved) { // placed by game code: a teleport that keeps the velocity
        if (b.builtKinematic) setKinematicVelocity(b, now);
        rb->setWorldTransform(t);
        // Bullet keeps a separate transform for interpolation; left alone, it would still hold the
        // old place after the teleport.
        rb->setInterpolationWorldTransform(t);
        // The world-space inertia depends on the rotation just set.
        rb->updateInertiaTensor();
    }
    applyRigidSettings(b);
    world->updateSingleAabb(rb);
}

} // namespace eng
