/*
 * Supplies the box's shape and signals a change only when the size really differs.
 */
#include "engine/physics/BoxVolume.h"

namespace eng {

void BoxVolume::setSize(Vec3 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

VolumeShape BoxVolume::shape() const {
    VolumeShape s;
    s.kind = VolumeShape::Kind::Box;
    s.size = size_;
    return s;
}

} // namespace eng
