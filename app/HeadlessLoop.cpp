#include "app/HeadlessLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/StateLines.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameClock.h"
#include "game/scenes/ModeTable.h"

namespace app {

namespace {

/// "scene N (name)".
std::string sceneWords(eng::Engine& engine) {
    const eng::Scene* scene = engine.scene();
    if (!scene) return "no scene";
    return "scene " + std::to_string(scene->buildIndex()) + " (" + scene->name() + ")";
}

/// The frames run so far and their times.
struct Timing {
    long long frames = 0;
    double totalUs = 0.0, worstUs = 0.0;
    [[nodiscard]] double meanUs() const { return frames ? totalUs / static_cast<double>(frames) : 0.0; }
};

void timedFrame(eng::Engine& engine, float dt, Timing& t) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    engine.frame(dt);
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    t.totalUs += us;
    t.worstUs = std::max(t.worstUs, us);
    ++t.frames;
}

/// Frames until the watch says the run is over, or the limit; the watch reads the scene
/// after each while it is one of the mode's scenes (a run may go on from one to another:
/// the workshop's roads are ridden in a scene of their own).
Timing runUntilOver(eng::Engine& engine, game::RunWatch& watch, const game::Mode& mode, long long limit, float dt) {
    Timing t;
    const bool stateLines = stateLinesWanted();
    while (t.frames < limit && !engine.quitRequested() && !watch.over()) {
        timedFrame(engine, dt, t);
        if (stateLines) printStateLine(engine, t.frames);
        const eng::Scene* scene = engine.scene();
        if (!scene) break;
        if (game::modeOf(scene->buildIndex()) == &mode) watch.observe(*scene);
    }
    return t;
}

} // namespace

int headlessScene(const Options& options) { return options.sceneGiven ? options.scene : game::kHeadlessStartScene; }

int runHeadless(eng::Engine& engine, const Options& options, std::uint64_t seed) {
    const int sceneIndex = engine.scene() ? engine.scene()->buildIndex() : -1;
    const game::Mode* mode = game::modeOf(sceneIndex);
    if (!mode) {
        std::fprintf(stderr, "nitrorider: scene %d belongs to no mode\n", sceneIndex);
        return 1;
    }
    const float dt = eng::stepSeconds(options.fps > 0 ? options.fps : eng::FrameClock::kRealTimeFps);
    eng::RecordingGui gui;
    engine.setGui(&gui);
    // A replay rides by its recording alone.
    const std::unique_ptr<eng::InputSource> pilot =
        mode->pilot && options.replay.empty() ? mode->pilot(false) : nullptr;
    if (pilot) engine.addInputSource(*pilot);
    const std::unique_ptr<game::RunWatch> watch = mode->watch();
    const long long limit = options.frames > 0 ? options.frames : mode->headlessFrames;
    const Timing t = runUntilOver(engine, *watch, *mode, limit, dt);
    if (watch->over() && mode->bankingFrame) engine.frame(dt);
    // One line for a person, then the summary line for scripts, always last.
    std::printf("%s\n", watch->sentence({.seed = seed, .frames = t.frames, .where = sceneWords(engine)}).c_str());
    std::printf("seed=%llu scene=%d frames=%lld %s frame_us_mean=%.1f frame_us_worst=%.1f\n",
                static_cast<unsigned long long>(seed), sceneIndex, t.frames, watch->pairs().c_str(), t.meanUs(),
                t.worstUs);
    if (pilot) engine.removeInputSource(*pilot);
    engine.setGui(nullptr);
    return 0;
}

} // namespace app
