#pragma once
// A camera. The picture comes from the enabled camera on a shown object with the highest
// depth (ties: the first made).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1500.0f;
    int depth = 0;
};

/// The scene's sun: a directional light shining along the object's forward axis.
class Light : public Component {
public:
    Vec3 color{1.0f, 0.97f, 0.9f};
    float intensity = 1.0f;
};

} // namespace eng
