/*
 * Keeps one run at a time under watch and hands its result to the save at most once. The loading
 * hook replaces the recorder, the loaded hook attaches it to the built scene, and clicks go to
 * whichever recorder exists. Polling then asks for a figure until done_ is set, which holds until
 * the next scene with a mode loads.
 */
#include "game/replay/BestRunKeeper.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/endless/RunSummary.h"
#include "game/replay/BestRuns.h"
#include "game/replay/RunMode.h"

namespace game::replay {

BestRunKeeper::BestRunKeeper(eng::Engine& engine, std::string buildVersion, std::uint64_t seed, std::uint32_t fps)
    : version_(std::move(buildVersion)), seed_(seed), fps_(fps) {
    // The hooks capture this, so the keeper must stay at its address while they can fire.
    engine.addSceneLoadingHook([this, &engine](int scene) { begin(engine, scene); });
    engine.addSceneLoadedHook([this](eng::Scene& scene) {
        if (recorder_) recorder_->attach(scene);
    });
    engine.addClickHook([this](std::string_view name) {
        if (recorder_) recorder_->clicked(name);
    });
}

void BestRunKeeper::begin(eng::Engine& engine, int scene) {
    const std::string_view mode = modeOfScene(scene);
    if (mode.empty()) { // the run before stays readable for --record
        done_ = true;
        return;
    }
    recorder_ = std::make_unique<RunRecorder>(engine, RunIdentity{version_, std::string(mode), scene, seed_, 0}, fps_);
    slot_ = slotOf(mode, scene);
    // A mode without a slot is still recorded, but poll() skips it.
    done_ = slot_.empty();
    race_ = {};
}

std::optional<double> BestRunKeeper::finished(eng::Engine& engine) {
    const eng::Scene& scene = *engine.scene();
    if (slot_ == "endless") {
        const RunSummary run = summariseRun(scene);
        if (!run.over) return std::nullopt;
        return run.distance;
    }
    race_.observe(scene);
    if (!race_.over()) return std::nullopt;
    // -1 differs from nullopt: it ends the watching, with nothing offered.
    if (race_.end() != "won" && race_.end() != "lost") return -1.0; // a crash or a fall: no finish
    return race_.seconds();
}

void BestRunKeeper::poll(eng::Engine& engine) {
    if (done_ || !recorder_ || !engine.scene()) return;
    const std::optional<double> figure = finished(engine);
    if (!figure) return;
    // Set before the sign test, so an unfinished race isn't examined again.
    done_ = true;
    if (*figure < 0.0) return;
    Recording r = recorder_->recording();
    ++r.frames; // and the frame after the end, in which the run's totals are stored
    offerBestRun(engine.store(), BestRun{slot_, *figure, std::move(r)});
}

} // namespace game::replay
