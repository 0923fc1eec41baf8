#pragma once
// Near-miss counter: sits on the rider object or a child of it, with its own trigger volume
// around the rider. Counts obstacles passing through the volume ("Near Miss X <n>" while a
// streak lasts, cleared 4 s of game time after each near miss), hands pickups that enter
// the volume to the rider, and crashes the rider on a solid contact with an "obstacle".
// The scene sets TheNearText (its object is shown while a streak lasts).
#include <cstdint>

#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class MoveMentEndless;

/// Counts near misses and passes pickups to the rider.
class NearMiss : public eng::Behaviour {
public:
    eng::Ref<eng::Label> TheNearText; ///< the near-miss label
    std::int32_t Counter = 0;         ///< near misses since the count was last cleared
    bool isObstacle = false;          ///< a streak is being shown

    /// Shows the streak label or hides it.
    void update() override;
    /// Near miss on "obstacle" (while "dead" is 0); pickups handed to the rider.
    void onTriggerEnter(eng::GameObject& other) override;
    /// "obstacle": the rider's crash sequence, and "Dead" in the log.
    void onCollisionEnter(eng::GameObject& other) override;
    /// Clears the count 4 s after a near miss.
    eng::Routine ResetCounter();

private:
    [[nodiscard]] MoveMentEndless* rider() const;
};

} // namespace game
