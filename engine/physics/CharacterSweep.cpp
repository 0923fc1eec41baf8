// Collide-and-slide of a character mover's shape: lift by the step height, slide along
// the horizontal displacement, then drop back and fall, keeping a skin gap to surfaces.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/ClippedSweep.h"
#include "engine/physics/PhysicsImpl.h"

namespace eng {

namespace {

constexpr int kMaxSlides = 4;
/// Normals steeper than this (y component) count as below or above the mover.
constexpr float kVerticalNormal = 0.1f;

/// The nearest solid surface met moving towards it; skips triggers and the mover's own
/// object and children.
struct SolidSweep final : btCollisionWorld::ConvexResultCallback {
    SolidSweep(const GameObject* s, const btVector3& d) : self(s), dir(d) { m_collisionFilterGroup = kQueryGroup; }
    bool needsCollision(btBroadphaseProxy* p) const override {
        if (!ConvexResultCallback::needsCollision(p)) return false;
        const PhysicsBody* b = bodyOf(p);
        const auto* co = static_cast<const btCollisionObject*>(p->m_clientObject);
        return b && !b->trigger && co->hasContactResponse() && !isSelfOrBelow(b->object, self);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > -1e-4f) return m_closestHitFraction; // parallel or moving away
        m_closestHitFraction = r.m_hitFraction;
        hit = r.m_hitCollisionObject;
        normal = n.normalized();
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
    const GameObject* self;
    btVector3 dir;
    const btCollisionObject* hit = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

/// True when the surface of `co` at the contact `c` faces along the contact normal `n`:
/// a slope to climb. A box edge (the face beyond it faces elsewhere) is a ledge instead.
bool isSlope(const btCollisionObject& co, Vec3 c, Vec3 n) {
    // Probe a little beyond the contact, past the rounding margins of box and mesh edges.
    const Vec3 ahead = -normalizedOrZero(Vec3(n.x, 0.0f, n.z)) * 0.1f;
    const Vec3 from = c + n * 0.1f + ahead;
    const Vec3 to = from - n * 0.3f;
    const btTransform a(btQuaternion::getIdentity(), toBt(from));
    const btTransform b(btQuaternion::getIdentity(), toBt(to));
    btCollisionWorld::ClosestRayResultCallback cb(a.getOrigin(), b.getOrigin());
    auto* obj = const_cast<btCollisionObject*>(&co);
    btCollisionWorld::rayTestSingle(a, b, obj, co.getCollisionShape(), co.getWorldTransform(), cb);
    return cb.hasHit() && glm::dot(normalizedOrZero(toVec(cb.m_hitNormalWorld)), n) > 0.995f;
}

/// Every trigger a sweep passes through.
struct TriggerSweep final : btCollisionWorld::ConvexResultCallback {
    explicit TriggerSweep(const GameObject* s) : self(s) { m_collisionFilterGroup = kQueryGroup; }
    bool needsCollision(btBroadphaseProxy* p) const override {
        if (!ConvexResultCallback::needsCollision(p)) return false;
        const PhysicsBody* b = bodyOf(p);
        return b && b->trigger && !isSelfOrBelow(b->object, self);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (const PhysicsBody* b = bodyOf(r.m_hitCollisionObject)) found.push_back(b);
        return m_closestHitFraction;
    }
    const GameObject* self;
    std::vector<const PhysicsBody*> found;
};

enum class Pass { Up, Side, Down };

class Slider {
public:
    Vec3 pos;
    CollisionFlags flags = CollisionFlags::None;

    /// `ledgeTop`: the highest edge the shape may come to stand on.
    Slider(PhysicsWorld::Impl& impl, PhysicsBody& self, Vec3 start, float skin, float minGroundY, float ledgeTop)
        : pos(start), impl_(impl), self_(self), shape_(static_cast<const btConvexShape*>(self.shape.get())),
          skin_(skin), minGroundY_(minGroundY), ledgeTop_(ledgeTop) {}

    /// Moves by `delta`, sliding along what it meets (stopping on ground when falling).
    /// Surfaces within the skin gap ahead count as met.
    void slide(Vec3 delta, Pass pass) {
        for (int i = 0; i < kMaxSlides && glm::dot(delta, delta) > 1e-12f; ++i) {
            const float len = glm::length(delta);
            const Vec3 dir = delta / len;
            const float reach = len + skin_;
            SolidSweep cb(self_.object, toBt(dir));
            cast(dir * reach, cb);
            if (!cb.hit) {
                pos += delta;
                return;
            }
            const Vec3 n = toVec(cb.normal);
            note(*cb.hit, n);
            bool ground = n.y >= minGroundY_;
            // An edge under the shape is ground only up to the step height; above that
            // the mover slides off it instead of climbing it.
            if (ground && pass == Pass::Down && n.y < 0.999f && cb.point.y() > ledgeTop_ &&
                !isSlope(*cb.hit, toVec(cb.point), n))
                ground = false;
            const float into = std::max(-glm::dot(dir, n), 0.25f);
            const float travel = cb.m_closestHitFraction * reach - skin_ / into;
            if (pass == Pass::Down && ground) { // land, keeping the skin gap (rising back to it if closer)
                pos += dir * std::clamp(travel, -skin_, len);
                return;
            }
            if (travel >= len) {
                pos += delta;
                return;
            }
            pos += dir * std::max(travel, 0.0f);
            if (pass == Pass::Up) return;
            const Vec3 rest = dir * (len - std::max(travel, 0.0f));
            Vec3 plane = n;
            if (pass == Pass::Side && !(ground && isSlope(*cb.hit, toVec(cb.point), n))) {
                plane = normalizedOrZero(Vec3(n.x, 0.0f, n.z)); // walls and ledges push sideways, never up
                if (plane == Vec3(0.0f)) return;
            }
            delta = rest - plane * glm::dot(rest, plane);
        }
    }

    /// Records every trigger passed on the way from `from` to the current position.
    void crossTriggers(Vec3 from) {
        if (glm::distance(from, pos) < 1e-6f) return;
        TriggerSweep cb(self_.object);
        cast(from, pos - from, cb);
        for (const PhysicsBody* b : cb.found) impl_.recordMoverHit(self_, *b, true);
    }

private:
    void cast(Vec3 delta, btCollisionWorld::ConvexResultCallback& cb) const { cast(pos, delta, cb); }
    void cast(Vec3 from, Vec3 delta, btCollisionWorld::ConvexResultCallback& cb) const {
        const btTransform a(btQuaternion::getIdentity(), toBt(from));
        const btTransform b(btQuaternion::getIdentity(), toBt(from + delta));
        clippedSweep(*impl_.world, *impl_.kept, *shape_, a, b, cb);
    }

    void note(const btCollisionObject& hit, Vec3 n) {
        if (n.y > kVerticalNormal) flags = flags | CollisionFlags::Below;
        else if (n.y < -kVerticalNormal) flags = flags | CollisionFlags::Above;
        else flags = flags | CollisionFlags::Sides;
        if (const PhysicsBody* b = bodyOf(&hit)) impl_.recordMoverHit(self_, *b, false);
    }

    PhysicsWorld::Impl& impl_;
    PhysicsBody& self_;
    const btConvexShape* shape_;
    float skin_;
    float minGroundY_;
    float ledgeTop_;
};

} // namespace

Vec3 PhysicsWorld::Impl::moveCharacter(PhysicsBody& self, Vec3 center, Vec3 d, CollisionFlags& flags) {
    const CharacterMover& m = self.mover();
    const float slope = glm::radians(std::clamp(m.slopeLimit, 0.0f, 90.0f));
    const Vec3 horizontal(d.x, 0.0f, d.z);
    const bool sideways = glm::dot(horizontal, horizontal) > 1e-12f;
    const float step = m.isGrounded() && sideways ? std::max(m.stepOffset, 0.0f) : 0.0f;
    const float skin = std::max(m.skinWidth, 0.0f);
    btVector3 lo, hi;
    self.shape->getAabb(btTransform::getIdentity(), lo, hi);
    const float feet = center.y + lo.y();
    Slider s(*this, self, center, skin, std::cos(slope) - 1e-4f, feet - skin + std::max(m.stepOffset, 0.0f) + 0.01f);
    const float rise = std::max(d.y, 0.0f);

    if (rise + step > 0.0f) s.slide(Vec3(0.0f, rise + step, 0.0f), Pass::Up);
    const float lifted = s.pos.y - center.y;
    if (sideways) s.slide(horizontal, Pass::Side);
    const float drop = std::max(-d.y, 0.0f) + (step > 0.0f ? std::max(lifted - rise, 0.0f) : 0.0f);
    if (drop > 0.0f) s.slide(Vec3(0.0f, -drop, 0.0f), Pass::Down);
    s.crossTriggers(center);
    flags = s.flags;
    return s.pos;
}

} // namespace eng
