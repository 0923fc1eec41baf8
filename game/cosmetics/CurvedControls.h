#pragma once
// Curved-world driver: drifts a random offset towards a target drawn every `waitRate`
// seconds of scene time and feeds it to its materials as the vector "_QOffset", which the
// curved-world shader reads to bend the far track sideways and down.
#include <vector>

#include "engine/components/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class CurvedControls : public eng::Behaviour {
public:
    eng::Vec3 Offset{0.0f};             ///< the offset fed to the materials
    std::vector<eng::MaterialPtr> Mats; ///< the materials that receive "_QOffset"
    eng::ObjectRef cam;                 ///< the object tagged "Player", looked up every frame
    eng::Vec3 randomVect{0.0f};         ///< the target the offset drifts to
    float Timestamp = 0.0f;             ///< scene time at which the next target is drawn
    float waitRate = 0.0f;              ///< seconds between targets
    float movespeed = 0.0f;             ///< distance the offset moves per frame

    /// Draws the first target; the offset starts on it.
    void start() override;
    /// Finds the rider, then advances the drift; without a rider nothing changes.
    void update() override;
    /// Writes (Offset, 0) as "_QOffset" into every material of Mats.
    void onGui(eng::ImmediateGui& gui) override;
    /// Draws a new target when Timestamp has come, then moves Offset towards the target by
    /// at most movespeed (per frame, not scaled by time).
    void changePos();

private:
    /// Three integers each uniform in -100..99, as floats.
    eng::Vec3 drawTarget();
};

} // namespace game
