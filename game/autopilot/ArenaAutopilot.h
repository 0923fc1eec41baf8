#pragma once
// The arena autopilot: an input source that rides the duel through the same on-screen
// buttons a player uses ("LeftButton", "RightButton", "WheelieButton", "JumpButton",
// "TutorialButton", "ControlsButton", "RestartButton").
//
// Every frame it plans a short way ahead, as a rider looking down the floor does: for a few
// ways of working the buttons (let go; hold right or left for a moment, longer, or all
// along) it rides the bike's own turning and steering ramp forward about two seconds, and
// sweeps that curve with the scene's physics queries for what would end the match (blocks
// and opponents' trail posts tagged "obstacle", opponents tagged "Enemy", "gameover"),
// the floor's open edge, where each opponent will be, and the wall each will have laid by
// then. It also keeps clear of the lightning ("speed"), whose boost is too fast to steer.
// Of the curves that stay clear it takes the one that cuts across an opponent's way ahead
// of it (so that the opponent meets its light trail), else the one that heads for a point
// ahead of the nearest opponent, with room left at its end; with none clear, the one that
// stays clear longest, jumping an opponent's wall it can no longer turn away from.
// It taps the tutorial away, switches tilt steering back to buttons, and waits out ads
// like a player (its session, PilotSession.h). With `goOn` (a window run) it presses
// "RestartButton" on the game-over screen, so matches follow one another.
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/physics/SweepScreen.h"
#include "game/autopilot/ButtonHands.h"
#include "game/autopilot/PilotSession.h"
#include "engine/core/ButtonNames.h"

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

    /// A way of working the steering buttons over the plan: hold one (`dir` -1 left, +1
    /// right, 0 none) for `seconds`, then let go.
    struct Plan {
        int dir = 0;
        float seconds = 0.0f;
    };
    /// What riding a plan comes to.
    struct Outcome {
        float clearSeconds = 0.0f; ///< riding time before the first thing that ends the match
        bool blockedByTrail = false;
        float cut = 0.0f;         ///< how good a cut across an opponent's way it makes (0: none)
        float huntError = 180.0f; ///< degrees between its end heading and the hunt's point
        float roomAtEnd = 0.0f;   ///< clear metres straight on from its end
        eng::Vec3 endAt{0.0f};    ///< where a clear plan ends
        eng::Vec3 endAhead{0.0f}; ///< and the way it faces there
    };

private:
    void resetFor(eng::Scene* scene);
    void releaseAll();
    void handleScreens(eng::Scene& scene, const DuelMov& rider, bool goOn);
    void ride(eng::Scene& scene, const eng::GameObject& riderObject, const DuelMov& rider);
    /// An opponent as the plan sees it: where it is and where it is going.
    struct Opponent {
        eng::Vec3 at{0.0f};
        eng::Vec3 velocity{0.0f};
        float speed = 0.0f; ///< the velocity's length
    };
    /// The bike as the plan rides it.
    struct Bike {
        eng::Vec3 at{0.0f};
        float heading = 0.0f; ///< degrees about y from +z, positive to the right
        float h = 0.0f, steerValue = 0.0f;
        float groundSpeed = 25.0f;
        float degreesPerH = 100.0f; ///< turn rate at h = 1, degrees per second
    };
    /// One sweep of a plan this frame, kept for the next plan that holds the same button:
    /// those ride the same way until the shorter hold ends, so they share their first sweeps.
    /// It is taken again only for the very same stretch.
    struct Swept {
        eng::Vec3 from{0.0f}, to{0.0f};
        float distance = 0.0f;
        bool trail = false, known = false;
    };
    /// Narrows a clear plan's room at its end (the floor's edge and the look's reach) to
    /// what is in the way there.
    static void sweepRoom(const eng::SweepScreen& screen, Outcome& o);
    [[nodiscard]] Outcome ridePlan(const eng::SweepScreen& screen, Bike bike, Plan plan,
                                   const std::vector<Opponent>& opponents, eng::Vec3 huntPoint,
                                   std::vector<Swept>& swept) const;

    PilotSession session_;
    eng::Scene* scene_ = nullptr; ///< the scene the holds belong to
    HeldButton left_{eng::buttons::kLeft};
    HeldButton right_{eng::buttons::kRight};
    HeldButton wheelie_{eng::buttons::kWheelie};
    HeldButton jump_{eng::buttons::kJump};
    int previousDir_ = 0;      ///< the button held last frame (-1 left, +1 right)
    std::vector<Swept> swept_; ///< this frame's sweeps, by way of steering and step
    eng::SweepScreen screen_;  ///< what is in the way near the bike, gathered each frame
    bool wantLeft_ = false, wantRight_ = false, wantWheelie_ = false, wantJump_ = false;
};

} // namespace game::autopilot
