#pragma once
// The start of a level race: "3", "2", "1", then "GO!", with the racers held until GO. A
// held behaviour is disabled from the scene's build, so it neither starts, moves nor hears
// a contact before GO: no one can crash before the count is over, and the rival waits on
// its line. The level's title stays up during the count and goes at GO, so nothing covers
// the road once the race is on. The count runs on scene time, so a pause holds it too.
//
// What the scene must provide: `CountText` (the big number), `TitleCard` (the level's title)
// and the racers' behaviours, handed over with hold() as they are built.
#include <vector>

#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game::levels {

/// Seconds from the scene's first frame to GO, and how long "GO!" stays up after.
inline constexpr float kCountdownSeconds = 3.0f;
inline constexpr float kGoShownSeconds = 0.8f;

/// The count before a race and the race's own clock.
class RaceCountdown : public eng::Behaviour {
public:
    eng::Ref<eng::Label> CountText; ///< "3", "2", "1", "GO!", then hidden
    eng::ObjectRef TitleCard;       ///< the level's title, hidden at GO

    /// Disables `b` until GO. Call while building the scene, before its first frame.
    void hold(eng::Behaviour& b);

    /// Normal speed for the count, whatever the scene before left (a crash's 0.4).
    void start() override;
    /// The number shown; at GO the held behaviours are enabled and the title goes.
    void update() override;

    /// GO has been given.
    [[nodiscard]] bool isGo() const { return goAt_ >= 0.0; }
    /// Scene seconds at GO (negative before).
    [[nodiscard]] double goAt() const { return goAt_; }
    /// Seconds since GO at scene time `sceneTime` (0 before GO).
    [[nodiscard]] double raceSeconds(double sceneTime) const { return isGo() ? sceneTime - goAt_ : 0.0; }

private:
    void go();

    std::vector<eng::Ref<eng::Behaviour>> held_;
    double goAt_ = -1.0;
};

} // namespace game::levels
