#pragma once
// How the arena match of a scene stands, as a headless driver reports it.
#include <string>

namespace eng {
class Scene;
} // namespace eng

namespace game {

struct MatchSummary {
    bool hasRider = false; ///< the scene holds a duel rider
    bool over = false;     ///< the match has ended for the rider
    /// Once over: "clock" (the match clock ran out), "crash" (a block, an opponent or its
    /// trail), "fall" (off the floor's edge), "gameover" (a quiet end); empty while riding.
    std::string end;
    int kills = 0; ///< opponents killed ("Kills" as the match counts it)
    int coins = 0; ///< coins gathered in the match
};

/// The match of `scene`: the rider tagged "Player" with its DuelMov, and the EnergySc.
/// Read it in the frame the match ends: the game-over step adds the kill score to "Kills".
[[nodiscard]] MatchSummary summariseMatch(const eng::Scene& scene);

} // namespace game
