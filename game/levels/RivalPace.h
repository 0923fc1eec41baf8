#pragma once
// How fast the rival of a level race rides, as a rider would: quick on the straights, with
// its bike up in a wheelie, slower through the rows of obstacles. Each frame it sets the
// speed of the rival's navigation agent from where the rival is along the road (the
// agent's acceleration makes the change), and tips the bike up while faster than a
// cruising rider (kCruiseSpeed), down otherwise. enemyCS still steers the rival to the
// finish line; this only sets the pace.
//
// What the scene must provide on the rival's object: an eng::NavAgent; `TheModel` (the
// bike, pitched about its own x axis); the straight speed and the stretches of road ridden
// at speeds of their own, in order along z.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavAgent.h"

namespace game::levels {

/// A stretch of road, [from, to) along z, that the rival rides at `speed`.
struct PaceStretch {
    float from = 0.0f;
    float to = 0.0f;
    float speed = 0.0f;
    bool operator==(const PaceStretch&) const = default;
};

/// The bike's pitch on the straights (degrees, nose up) and how fast it tips, per second.
inline constexpr float kRivalWheeliePitch = -28.0f;
inline constexpr float kRivalPitchRate = 70.0f;

/// The rival's pace along the course.
class RivalPace : public eng::Behaviour {
public:
    eng::Ref<eng::NavAgent> TheAgent;   ///< the object's own agent, found at start
    eng::ObjectRef TheModel;            ///< the bike, up in a wheelie while faster than a cruise
    float straightSpeed = 60.0f;        ///< units per second outside every stretch
    std::vector<PaceStretch> stretches; ///< in order along z

    /// Finds the agent.
    void start() override;
    /// The agent's speed from the rival's z; the bike tips towards its pitch.
    void update() override;

    /// The speed for a rival at `z`.
    [[nodiscard]] float paceAt(float z) const;

private:
    float pitch_ = 0.0f;
};

} // namespace game::levels
