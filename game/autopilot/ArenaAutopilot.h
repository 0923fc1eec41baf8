#pragma once
// The arena autopilot: an input source that rides the duel through the same on-screen
// buttons a player uses ("LeftButton", "RightButton", "WheelieButton", "JumpButton",
// "TutorialButton", "ControlsButton", "RestartButton").
//
// Every frame it weighs a fan of headings around the bike's own. Each is swept with the
// scene's physics queries for what would end the match (solid blocks and opponents' trail
// segments tagged "obstacle", opponents tagged "Enemy", "gameover") and measured against
// the floor's open edge; of the headings clear for long enough it takes the one nearest
// its hunt: the point a little ahead of the nearest opponent, so that its own light trail
// crosses that opponent's path. It steers there with the held buttons, pulls a wheelie on
// long clear straights, and jumps an opponent's trail it can no longer turn away from.
// It taps the tutorial away, switches tilt steering back to buttons, and waits out ads
// like a player (its session, PilotSession.h). With `goOn` (a window run) it presses
// "RestartButton" on the game-over screen, so matches follow one another.
#include <cstdint>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "game/autopilot/ButtonHands.h"
#include "game/autopilot/PilotSession.h"

namespace eng {
class Engine;
class GameObject;
class Scene;
} // namespace eng

namespace game {
class DuelMov;
} // namespace game

namespace game::autopilot {

class ArenaAutopilot : public eng::InputSource {
public:
    using Options = PilotSession::Options;
    /// Real seconds from the end of a match before restarting, unless the options say otherwise.
    static constexpr float kEndingSeconds = 3.0f;
    [[nodiscard]] static Options defaults(bool goOn) { return {.goOn = goOn, .endingSeconds = kEndingSeconds}; }

    ArenaAutopilot() : session_(defaults(false)) {}
    explicit ArenaAutopilot(Options options) : session_(options) {}
    void setOptions(const Options& options) { session_.setOptions(options); }

    /// Reads the scene and presses or releases buttons for this frame.
    void poll(eng::Engine& engine) override;

    /// How far a heading stays clear, and what blocks it.
    struct Clearance {
        float distance = 1e9f;
        bool trail = false; ///< the first thing met is an opponent's trail segment
    };

private:
    void resetFor(eng::Scene* scene);
    void releaseAll();
    void handleScreens(eng::Scene& scene, const DuelMov& rider, bool goOn);
    void ride(eng::Scene& scene, const eng::GameObject& riderObject, const DuelMov& rider);
    [[nodiscard]] Clearance clearance(eng::Scene& scene, eng::Vec3 from, eng::Vec3 dir, float reach) const;
    /// How far along `dir` the bike would meet an opponent where that opponent will be.
    [[nodiscard]] float opponentAhead(eng::Scene& scene, eng::Vec3 at, eng::Vec3 dir, float groundSpeed) const;
    /// The heading (degrees from the bike's, positive to its right) the hunt wants.
    [[nodiscard]] float huntAngle(eng::Scene& scene, eng::Vec3 at, eng::Vec3 forward);
    /// Holds the button towards `offsetDegrees`; `turnRate` is degrees per second at h = 1.
    void steer(float offsetDegrees, float h, float turnRate);

    PilotSession session_;
    eng::Scene* scene_ = nullptr; ///< the scene the holds belong to
    HeldButton left_{"LeftButton"};
    HeldButton right_{"RightButton"};
    HeldButton wheelie_{"WheelieButton"};
    HeldButton jump_{"JumpButton"};
    eng::Vec3 previousHeading_{0.0f, 0.0f, 1.0f}; ///< world heading chosen last frame
    bool havePrevious_ = false;
    bool hunting_ = false; ///< an opponent is about
    bool wantLeft_ = false, wantRight_ = false, wantWheelie_ = false, wantJump_ = false;
};

} // namespace game::autopilot
