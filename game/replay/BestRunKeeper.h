#pragma once
// Records every level race, endless run and arena match the game rides, and keeps the
// best race of each level and the longest endless run in the save (BestRuns.h): a recorder
// starts as each such scene begins to load and becomes its rider's controller source once
// it is built; once the run is over, a finished race (won or lost at the line) or an ended
// endless run is offered as the best of its slot. The run rides as it would without it.
#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "game/levels/RaceSummary.h"
#include "game/replay/RunRecorder.h"

namespace eng {
class Engine;
} // namespace eng

namespace game::replay {

class BestRunKeeper : public eng::InputSource {
public:
    /// Hooks into `engine`'s scene loads and clicks; add it as an input source too. `seed`:
    /// the engine's (what a recording names; its random state is what counts).
    /// `fps`: the fixed frame rate the runs are ridden at.
    BestRunKeeper(eng::Engine& engine, std::string buildVersion, std::uint64_t seed, std::uint32_t fps = 60);
    /// Looks at the run after each frame (the input step sees the frame before).
    void poll(eng::Engine& engine) override;
    /// One last look after the last frame (a headless run stops in the frame its race ends).
    void lastLook(eng::Engine& engine) { poll(engine); }
    /// The recorder of the run being ridden (or ridden last), if any.
    [[nodiscard]] const RunRecorder* run() const { return recorder_.get(); }

private:
    void begin(eng::Engine& engine, int scene);
    /// The run's figure once it is over (seconds to the line, metres; -1: no finish).
    [[nodiscard]] std::optional<double> finished(eng::Engine& engine);

    std::string version_;
    std::uint64_t seed_;
    std::uint32_t fps_;
    std::unique_ptr<RunRecorder> recorder_;
    std::string slot_;
    levels::RaceWatch race_;
    bool done_ = true;
};

} // namespace game::replay
