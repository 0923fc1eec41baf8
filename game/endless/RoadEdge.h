#pragma once
// The edge of the raised road: a rider who steers over the guard rail at either side hits
// it, which ends the run with the rider's crash sequence, as any obstacle would. Without it
// a rider steered off the deck drifts sideways for two seconds (the air sink is slow by
// design) into the scenery, the riding camera following. The rail carries no contact
// volume, so riding beside it counts no near misses; the scene puts this behaviour on the
// object that draws the rails and sets where they stand.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

/// Crashes the rider (tag "Player") when its x passes either guard rail.
class RoadEdge : public eng::Behaviour {
public:
    eng::ObjectRef ThePlayer;    ///< the rider, found every frame
    float railX = 12.0f;         ///< the rails stand at x = -railX and +railX
    float riderHalfWidth = 0.5f; ///< half the rider's width: its side touches the rail first

    /// Outside the rails: the rider's crash, once (a teleport flight is left alone).
    void update() override;
};

} // namespace game
