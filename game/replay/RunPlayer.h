#pragma once
// Plays a recording back: it is the rider's controller source (the player's buttons are
// not looked at) and, as an input source, taps the recorded buttons in the input step of
// the frame they were tapped in, where the run's own taps came. The buttons a recording
// keeps (pause, resume, the rewind...) and the sliders take no one else's taps meanwhile:
// a viewer's pause would stop the world while the recording went on. A recorded slider
// move sets the slider as the player's drag did.
#include "engine/core/Input.h"
#include "game/replay/Recording.h"
#include "game/rider/RiderControl.h"

namespace eng {
class Scene;
} // namespace eng

namespace game::replay {

class RunPlayer final : public rider::ControlSource, public eng::InputSource {
public:
    /// `recording` must outlive the player.
    explicit RunPlayer(const Recording& recording) : recording_(recording), playback_(recording) {}
    /// Becomes the source of the scene's rider; false when it has none.
    bool attach(eng::Scene& scene);

    rider::ControllerState read(const eng::Input& input) override;
    void poll(eng::Engine& engine) override;
    /// The state given last (what a window draws).
    [[nodiscard]] const rider::ControllerState& shown() const { return shown_; }

private:
    const Recording& recording_;
    Playback playback_;
    eng::Engine* engine_ = nullptr; ///< set by attach
    std::uint64_t firstFrame_ = 0;  ///< the engine's frame count before the scene's first
    std::size_t nextTap_ = 0;
    bool attached_ = false;
    rider::ControllerState shown_;

    /// The frame of the scene now running (0 for its first).
    [[nodiscard]] std::uint32_t frameNow() const;
    /// Makes the buttons the recording keeps the recording's alone.
    static void holdKeptButtons(eng::Scene& scene);
};

} // namespace game::replay
