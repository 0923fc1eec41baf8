#include "app/HeadlessLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/duel/MatchSummary.h"
#include "game/endless/RunSummary.h"
#include "game/levels/RaceSummary.h"
#include "game/roads/WorkshopSummary.h"
#include "game/scenes/SceneTable.h"

namespace app {

namespace {
/// Without --frames: one minute of a scene without a run, an hour at most of a run.
constexpr long long kDefaultFrames = 60LL * 60;
constexpr long long kMaxRunFrames = 60LL * 60 * 60;
constexpr int kEndlessScene = game::kEndlessScene;
} // namespace

namespace {

/// "scene N (name)".
std::string sceneWords(eng::Engine& engine) {
    const eng::Scene* scene = engine.scene();
    if (!scene) return "no scene";
    return "scene " + std::to_string(scene->buildIndex()) + " (" + scene->name() + ")";
}

/// What a headless endless run (or a scene without one) did, in words, for the line before
/// the summary.
std::string describeRun(eng::Engine& engine, const game::RunSummary& run, long long frames, std::uint64_t seed) {
    const std::string where = sceneWords(engine);
    if (!run.hasRider) return "nitrorider: " + where + " ran headless for " + std::to_string(frames) + " frames";
    std::string how = "stopped after " + std::to_string(frames) + " frames";
    if (run.over && run.end == "crash") how = "it ended in a crash";
    else if (run.over && run.end == "fall") how = "it ended in a fall";
    else if (run.over) how = "it ended at a closed gate";
    return "nitrorider: the autopilot rode one endless run headless in " + where + " with seed " +
           std::to_string(seed) + ": " + std::to_string(run.distance) + " m, score " +
           std::to_string(static_cast<long long>(eng::roundHalfEven(run.score))) + ", " + std::to_string(run.coins) +
           " coins; " + how;
}

} // namespace

int headlessScene(const Options& options) { return options.sceneGiven ? options.scene : kEndlessScene; }

namespace {

/// An arena match: until it ends (or --frames), then one more frame that banks its totals.
/// `frames` is the frame the match ended in.
int runArena(eng::Engine& engine, const Options& options, std::uint64_t seed, float dt) {
    using Clock = std::chrono::steady_clock;
    const long long limit = options.frames > 0 ? options.frames : kMaxRunFrames;
    double totalUs = 0, worstUs = 0;
    long long ran = 0;
    game::MatchSummary match;
    while (ran < limit && !engine.quitRequested() && !match.over) {
        const auto t0 = Clock::now();
        engine.frame(dt);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        totalUs += us;
        worstUs = std::max(worstUs, us);
        ++ran;
        if (!engine.scene()) break;
        match = game::summariseMatch(*engine.scene());
    }
    if (match.over) engine.frame(dt); // the game-over step stores the match's totals
    // One line for a person, then the summary line for scripts, always last.
    std::printf("nitrorider: the autopilot fought one arena match headless with seed %llu: %d kills, %d coins; %s\n",
                static_cast<unsigned long long>(seed), match.kills, match.coins,
                match.over ? ("it ended: " + match.end).c_str() : "stopped at the frame limit");
    std::printf("seed=%llu scene=%d frames=%lld kills=%d coins=%d end=%s frame_us_mean=%.1f frame_us_worst=%.1f\n",
                static_cast<unsigned long long>(seed), game::kArenaScene, ran, match.kills, match.coins,
                match.over ? match.end.c_str() : "frames", ran ? totalUs / static_cast<double>(ran) : 0.0, worstUs);
    return 0;
}

/// A level race: until its result, a crash or a fall (or --frames), then its summary line.
int runRace(eng::Engine& engine, const Options& options, std::uint64_t seed, float dt) {
    using Clock = std::chrono::steady_clock;
    const long long limit = options.frames > 0 ? options.frames : kMaxRunFrames;
    const int scene = engine.scene()->buildIndex();
    game::levels::RaceWatch watch;
    double totalUs = 0, worstUs = 0;
    long long ran = 0;
    while (ran < limit && !engine.quitRequested() && !watch.over()) {
        const auto t0 = Clock::now();
        engine.frame(dt);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        totalUs += us;
        if (us > worstUs) worstUs = us;
        ++ran;
        if (engine.scene() && engine.scene()->buildIndex() == scene) watch.observe(*engine.scene());
    }
    std::printf("nitrorider: the autopilot raced level %d headless with seed %llu: %s after %.1f s\n", scene,
                static_cast<unsigned long long>(seed),
                watch.over() ? watch.end().c_str() : "stopped at the frame limit",
                static_cast<double>(watch.seconds()));
    char margin[32] = "none"; // no finish time for the player after a crash or a fall
    if (watch.margin()) std::snprintf(margin, sizeof margin, "%.2f", static_cast<double>(*watch.margin()));
    std::printf("seed=%llu scene=%d frames=%lld end=%s time_s=%.2f rival_ahead_s=%.2f margin_s=%s frame_us_mean=%.1f "
                "frame_us_worst=%.1f\n",
                static_cast<unsigned long long>(seed), scene, ran, watch.over() ? watch.end().c_str() : "frames",
                static_cast<double>(watch.seconds()), static_cast<double>(watch.rivalAheadSeconds()), margin,
                ran ? totalUs / static_cast<double>(ran) : 0.0, worstUs);
    return 0;
}

} // namespace

int runHeadless(eng::Engine& engine, const Options& options, std::uint64_t seed) {
    const float dt = 1.0f / static_cast<float>(options.fps > 0 ? options.fps : 60);
    eng::RecordingGui gui;
    engine.setGui(&gui);
    if (engine.scene() && game::summariseMatch(*engine.scene()).hasRider) {
        const int status = runArena(engine, options, seed, dt);
        engine.setGui(nullptr);
        return status;
    }
    game::levels::RaceWatch race;
    if (engine.scene()) race.observe(*engine.scene());
    if (race.isRace()) {
        const int status = runRace(engine, options, seed, dt);
        engine.setGui(nullptr);
        return status;
    }
    const bool endless = engine.scene() && game::summariseRun(*engine.scene()).hasRider;
    const long long limit = options.frames > 0 ? options.frames : (endless ? kMaxRunFrames : kDefaultFrames);

    using Clock = std::chrono::steady_clock;
    double totalUs = 0, worstUs = 0;
    long long ran = 0;
    bool over = false;
    while (ran < limit && !engine.quitRequested()) {
        const auto t0 = Clock::now();
        engine.frame(dt);
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        totalUs += us;
        if (us > worstUs) worstUs = us;
        ++ran;
        if (over) break; // one frame after the end stores the run's totals
        over = endless && engine.scene() && game::summariseRun(*engine.scene()).over;
    }

    const double meanUs = ran ? totalUs / static_cast<double>(ran) : 0.0;
    const game::roads::WorkshopSummary roads =
        engine.scene() ? game::roads::summariseWorkshop(*engine.scene()) : game::roads::WorkshopSummary{};
    if (roads.hasNetwork) {
        std::printf("nitrorider: the autopilot laid roads headless in %s for %lld frames: %d nodes, %d roads\n",
                    sceneWords(engine).c_str(), ran, roads.nodes, roads.roads);
        std::printf("seed=%llu scene=%d frames=%lld nodes=%d roads=%d buffered=%d end=frames frame_us_mean=%.1f "
                    "frame_us_worst=%.1f\n",
                    static_cast<unsigned long long>(seed), engine.scene()->buildIndex(), ran, roads.nodes, roads.roads,
                    roads.buffered, meanUs, worstUs);
        engine.setGui(nullptr);
        return 0;
    }
    game::RunSummary run;
    if (engine.scene()) run = game::summariseRun(*engine.scene());
    // One line for a person, then the summary line for scripts, always last.
    std::printf("%s\n", describeRun(engine, run, ran, seed).c_str());
    std::printf("seed=%llu scene=%d frames=%lld distance_m=%d score=%.0f coins=%d end=%s frame_us_mean=%.1f "
                "frame_us_worst=%.1f\n",
                static_cast<unsigned long long>(seed), engine.scene() ? engine.scene()->buildIndex() : -1, ran,
                run.distance, static_cast<double>(run.score), run.coins, run.over ? run.end.c_str() : "frames", meanUs,
                worstUs);
    engine.setGui(nullptr);
    return 0;
}

} // namespace app
