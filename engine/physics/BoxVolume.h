#pragma once
// An axis-aligned box in its object's space (it turns and scales with the object).
#include "engine/physics/Volume.h"

namespace eng {

class BoxVolume final : public Volume {
public:
    explicit BoxVolume(Vec3 size = Vec3(1.0f), Vec3 center = Vec3(0.0f)) : Volume(center), size_(size) {}

    /// Full edge lengths in local units.
    [[nodiscard]] Vec3 size() const { return size_; }
    void setSize(Vec3 s);

    [[nodiscard]] VolumeShape shape() const override;

private:
    Vec3 size_;
};

} // namespace eng
