#pragma once
// A fire that goes out during a speed boost: TheFire is hidden while "boost" is not 0 and
// shown otherwise; the sphere volume (the first on its object or children) is kept enabled
// and, outside a boost, a trigger volume.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class SphereVolume;
} // namespace eng

namespace game {

/// Fire that a boost puts out.
class SpeedBurstController : public eng::Behaviour {
public:
    eng::ObjectRef TheFire;                ///< the flames
    eng::Ref<eng::SphereVolume> thesphere; ///< found at start

    /// Takes the first sphere volume on this object or its children.
    void start() override;
    /// Fire out during a boost; the sphere enabled, and a trigger outside a boost.
    void update() override;
};

} // namespace game
