#pragma once
// Base of the contact volumes (box, sphere, triangle mesh). A volume is in the world while
// it is enabled and its object is active in the hierarchy; it follows its object's world
// placement, including the lossy scale. A trigger volume reports entries and blocks nothing.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsBody;
struct TriangleMesh;

/// A volume's shape in its object's local units, before the object's scale.
struct VolumeShape {
    enum class Kind { Box, Sphere, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1.0f};     ///< box: full edge lengths
    float radius = 0.5f; ///< sphere
    std::shared_ptr<const TriangleMesh> mesh;
};

class Volume : public Component {
public:
    ~Volume() override;

    [[nodiscard]] bool isTrigger() const { return trigger_; }
    /// A trigger reports entries and lets everything through; may change at any time.
    void setTrigger(bool on);
    /// Collision layer, 0 .. PhysicsWorld::kLayers-1 (default 0); see PhysicsWorld.
    [[nodiscard]] int layer() const { return layer_; }
    /// Values outside the range are refused with a log line; may change at any time.
    void setLayer(int layer);
    /// Offset of the shape from the object's origin, in local units.
    [[nodiscard]] Vec3 center() const { return center_; }
    void setCenter(Vec3 c);

    /// Casts a ray against this volume alone; false while it is not in the world.
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    /// True while the volume is part of the world.
    [[nodiscard]] bool inWorld() const;
    /// True once the volume has joined the moving group.
    [[nodiscard]] bool isMoving() const;
    /// A volume that game code carries from place to place now and then (a trail segment
    /// moved to the head of its trail) but that never moves between: it stays in the still
    /// group however often it is placed, so it meets only moving volumes, never the floor
    /// or the other still volumes round it, and costs no pair-cache bookkeeping however many
    /// there are; queries see it as any volume. Set before its first frame.
    [[nodiscard]] bool keptStill() const { return keptStill_; }
    void setKeptStill(bool on) { keptStill_ = on; }

    /// The shape in local units (read when the volume is brought in line with its object).
    [[nodiscard]] virtual VolumeShape shape() const = 0;

protected:
    explicit Volume(Vec3 center) : center_(center) {}
    /// Subclasses call this after changing their dimensions.
    void shapeChanged();

    void onAttached() override;
    void onDestroyed() override;
    void onEnabledChanged() override;
    void onWorldChanged() override;

private:
    friend struct PhysicsWorld::Impl;
    void queue();

    PhysicsBody* body_ = nullptr;
    Vec3 center_;
    bool trigger_ = false;
    bool keptStill_ = false;
    int layer_ = 0;
};

} // namespace eng
