#pragma once
// Ragdoll orbit rig of the crash view: shows the selected bike's model, stands on the
// object tagged "ragdoll" and turns about its own vertical axis at 45 degrees per second,
// so a camera placed as its child at an offset circles the ragdoll.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/state/BikeTable.h"

namespace game {

class camRot : public eng::Behaviour {
public:
    eng::ObjectRef theRagdoll;                        ///< the object tagged "ragdoll", looked up every frame
    std::array<eng::ObjectRef, kBikeCount> TheModels; ///< one bike model per bike index 0..7
    eng::ObjectRef theenmy;                           ///< the second point changeChar goes to
    int who = 0;                                      ///< next changeChar target: 0 the ragdoll, else theenmy

    /// Degrees per second about the rig's own vertical axis.
    static constexpr float kTurnRate = 45.0f;

    /// Shows TheModels["select"] when "select" is 0..7; hides nothing.
    void start() override;
    /// Finds the ragdoll, turns, stands on it; does nothing without a ragdoll.
    void update() override;
    /// Moves the rig to the ragdoll or to theenmy, alternately.
    void changeChar();
};

} // namespace game
