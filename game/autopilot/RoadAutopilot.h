#pragma once
// The road workshop's autopilot: an input source that lays roads the way a player does, by
// pointing at the ground through the scene's camera and clicking. Every half second it
// picks a ground point at random (from the engine's seeded source, so the same seed lays
// the same roads); one road in five is cancelled with the secondary button after its
// first click, and one in four starts on the last node laid. It does nothing in a scene
// without a placement tool, nor while an ad covers the screen (its session waits it out).
#include <cstdint>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "game/autopilot/PilotSession.h"

namespace eng {
class Engine;
class Scene;
} // namespace eng

namespace game::autopilot {

class RoadAutopilot : public eng::InputSource {
public:
    using Options = PilotSession::Options;
    /// The workshop has no ending: of the session's options only the ad pause applies.
    [[nodiscard]] static Options defaults(bool goOn) { return {.goOn = goOn}; }

    RoadAutopilot() = default;
    explicit RoadAutopilot(Options options) : session_(options) {}

    void poll(eng::Engine& engine) override;

private:
    void act(eng::Engine& engine, eng::Scene& scene);
    [[nodiscard]] eng::Vec3 pickPoint(eng::Engine& engine, eng::Scene& scene) const;

    PilotSession session_;
    std::uint64_t frames_ = 0;
    int pressed_ = -1; ///< pointer button to let go of next frame, -1 none
    int clicks_ = 0;   ///< accepted primary clicks so far
    bool cancelNext_ = false;
};

} // namespace game::autopilot
