/*
 * Keeps a sphere's radius and describes it as a VolumeShape; a changed radius invalidates the
 * built shape.
 */
#include "engine/physics/SphereVolume.h"

namespace eng {

void SphereVolume::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

VolumeShape SphereVolume::shape() const {
    VolumeShape s;
    s.kind = VolumeShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

} // namespace eng
