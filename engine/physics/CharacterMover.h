#pragma once
// Moves its object by collide-and-slide against solid volumes (triggers and the object's
// own volumes and children are passed through). The shape stays upright whatever the
// object's rotation. Solid volumes hit during a move are reported as collisions at the
// next physics step, and only those: the shape overlapping a solid volume after the object
// was placed directly (setPosition) is no collision. The mover's own shape also enters
// triggers like any moving volume; other volumes on its object report as volumes do.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsBody;

/// Which sides of the mover touched something during the last move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool any(CollisionFlags f) { return f != CollisionFlags::None; }

class CharacterMover final : public Component {
public:
    enum class Shape { Capsule, Box };

    // Fields (local units, before the object's scale). Changes take effect at the next
    // move or placement change.
    Shape shape = Shape::Capsule;
    /// Full height of the capsule (or box).
    float height = 2.0f;
    /// Capsule radius (or the box's half width and depth).
    float radius = 0.5f;
    /// Offset of the shape from the object's origin.
    Vec3 center{0.0f};
    /// Gap kept between the shape and the surfaces it rests on or slides along.
    float skinWidth = 0.08f;
    /// Highest ledge climbed without a jump while grounded.
    float stepOffset = 0.3f;
    /// Steepest slope, in degrees, that counts as ground.
    float slopeLimit = 45.0f;

    ~CharacterMover() override;

    /// Moves by `displacement` (world units) at once, sliding along what it hits; returns
    /// which sides touched. Does nothing while disabled or on an inactive object.
    CollisionFlags move(Vec3 displacement);
    /// True when the last move's downward part hit something below.
    [[nodiscard]] bool isGrounded() const { return grounded_; }
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }

protected:
    void onAttached() override;
    void onDestroyed() override;
    void onEnabledChanged() override;
    void onWorldChanged() override;

private:
    friend struct PhysicsWorld::Impl;
    PhysicsBody* body_ = nullptr;
    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
};

} // namespace eng
