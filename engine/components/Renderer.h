#pragma once
// A mesh holder and its renderer: what a visible object draws.
#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/core/Component.h"

namespace eng {

/// Holds the mesh of an object (shared between copies of a template).
class MeshHolder : public Component {
public:
    MeshPtr mesh;
};

/// Draws the object's mesh holder with a material. Disabled: not drawn.
class Renderer : public Component {
public:
    MaterialPtr material;
    /// False: the object casts no shadow on the ground, though tagged as a rider is (a
    /// glowing thing that goes with the rider's side, such as its trail).
    bool castsShadow = true;
};

} // namespace eng
