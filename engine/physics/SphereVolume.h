#pragma once
// A sphere; under a non-uniform scale its radius follows the largest scale axis.
#include "engine/physics/Volume.h"

namespace eng {

class SphereVolume final : public Volume {
public:
    explicit SphereVolume(float radius = 0.5f, Vec3 center = Vec3(0.0f)) : Volume(center), radius_(radius) {}

    /// Radius in local units.
    [[nodiscard]] float radius() const { return radius_; }
    void setRadius(float r);

    [[nodiscard]] VolumeShape shape() const override;

private:
    float radius_;
};

} // namespace eng
