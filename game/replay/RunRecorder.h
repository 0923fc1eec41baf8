#pragma once
// Records a run as it is ridden. Made as the run's scene begins to load, it takes the
// stored values the run starts from and where the random source stands; once the scene is
// built it becomes the rider's controller source (attach): every frame it reads the
// player's devices as the rider would, keeps the state (its analogue values in the steps a
// recording keeps, which is what the rider then rides with) under the scene's frame
// number. Taps on the buttons that change how a run goes (the tutorial card, tilt or
// buttons, pause and resume, the rewind) are kept with the frame they came in (the input
// step, before the rider's turn), and so is every move of a slider the player can drag
// during the run (the arena's steering sensitivity in its pause panel), as a tap named
// "NAME=VALUE" (sliderTap).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/replay/Recording.h"
#include "game/rider/RiderControl.h"

namespace eng {
class Engine;
class Scene;
class SettingsStore;
class Slider;
} // namespace eng

namespace game::replay {

/// The game's declared stored keys that `store` holds, with their values.
[[nodiscard]] std::vector<StartValue> startValues(const eng::SettingsStore& store);
/// Writes the values into `store` (a fresh save in memory, before the run's scene loads).
void restoreStartValues(eng::SettingsStore& store, const std::vector<StartValue>& values);
/// The buttons whose taps a recording keeps (the tutorial card, the control mode, pause
/// and resume, the rewind).
[[nodiscard]] bool tapChangesTheRun(std::string_view button);
/// A slider set to `value`, as a recording keeps it ("SensitivitySlider=0x1.2p+1": the
/// float exactly), and back: the slider's name and value, or nothing for a button's tap.
[[nodiscard]] std::string sliderTap(std::string_view slider, float value);
struct SliderMove {
    std::string slider;
    float value = 0.0f;
};
[[nodiscard]] std::optional<SliderMove> sliderMove(std::string_view tap);
/// A state as a recording keeps it, and back.
[[nodiscard]] RecordedControls kept(const rider::ControllerState& s);
[[nodiscard]] rider::ControllerState ridden(const RecordedControls& c);

class RunRecorder final : public rider::ControlSource {
public:
    /// `run.bike` is read from the store; `fps` is the run's fixed frame rate.
    RunRecorder(eng::Engine& engine, RunIdentity run, std::uint32_t fps);
    /// Becomes the source of the scene's rider; false when it has none.
    bool attach(eng::Scene& scene);
    /// A button was clicked (the engine's click hook).
    void clicked(std::string_view button);

    rider::ControllerState read(const eng::Input& input) override;
    /// The run so far.
    [[nodiscard]] Recording recording() const;

private:
    Recorder recorder_;
    std::vector<StartValue> values_;
    std::array<std::uint64_t, 2> random_;
    std::vector<ButtonTap> taps_;
    std::uint32_t fps_;
    std::uint32_t frames_ = 0;      ///< frames of the scene seen so far
    eng::Engine* engine_ = nullptr; ///< set by attach
    std::uint64_t firstFrame_ = 0;  ///< the engine's frame count before the scene's first
    rider::DeviceControls* devices_ = nullptr;
    struct Watched {
        const eng::Slider* slider;
        float value;
    };
    std::vector<Watched> sliders_; ///< the sliders the player can drag in the run's scene

    /// Keeps the moves of the sliders since the last frame.
    void watchSliders(std::uint32_t frame);

    /// The frame of the scene now running (0 for its first).
    [[nodiscard]] std::uint32_t frameNow() const;
};

} // namespace game::replay
