/*
 * Turns the state of a scene into the report of a headless run, with one watch class for each kind
 * of run. A watch stores what its latest observe call found, and over, pairs and sentence read
 * that stored state, not the scene, so they are only as fresh as the last observation. A run cut
 * short before its ending writes end=frames in its pairs. The two state functions keep nothing and
 * read the scene directly.
 */
#include "game/scenes/RunWatches.h"

#include <cstdio>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/duel/MatchSummary.h"
#include "game/endless/RunSummary.h"
#include "game/levels/RaceSummary.h"
#include "game/roads/WorkshopSummary.h"

namespace game {

namespace {

/// printf into a string (the summary lines' figures are printf's).
template <typename... Args>
std::string format(const char* pattern, Args... args) {
    // snprintf never writes past the buffer, so a longer line is cut to 255 characters. Arguments
    // reach a C variadic call: strings must be passed as c_str(), and each type must match its
    // pattern.
    char line[256];
    std::snprintf(line, sizeof line, pattern, args...);
    return line;
}

// The %llu pattern needs exactly this type, and std::uint64_t may be a different one of the same
// width.
unsigned long long seedOf(const RunWatch::Facts& f) { return static_cast<unsigned long long>(f.seed); }

// Ends later than the other watches: the ending must be observed twice. If frame 500 is the first
// to show it, framesOver_ becomes 1 and over() stays false; frame 501 makes it 2 and stops the
// run.
class EndlessRunWatch final : public RunWatch {
public:
    void observe(const eng::Scene& scene) override {
        run_ = summariseRun(scene);
        if (run_.over) ++framesOver_;
    }
    [[nodiscard]] bool over() const override { return framesOver_ >= 2; }
    [[nodiscard]] std::string pairs() const override {
        return format("distance_m=%d score=%.0f coins=%d end=%s", run_.distance, static_cast<double>(run_.score),
                      run_.coins, run_.over ? run_.end.c_str() : "frames");
    }
    [[nodiscard]] std::string sentence(const Facts& f) const override {
        // A scene with no rider, such as the menu, has no ride to tell of, so only the place and
        // the frame count are named.
        if (!run_.hasRider)
            return "nitrorider: " + f.where + " ran headless for " + std::to_string(f.frames) + " frames";
        std::string how = "stopped after " + std::to_string(f.frames) + " frames";
        // Crash and fall are matched by name; any other ending gets the gate sentence, so a new
        // kind of ending needs its own branch here.
        if (run_.over && run_.end == "crash") how = "it ended in a crash";
        else if (run_.over && run_.end == "fall") how = "it ended in a fall";
        else if (run_.over) how = "it ended at a closed gate";
        // Joined as strings rather than through format, so its length is not limited by that
        // buffer. The score is rounded before the cast, which alone would drop the fraction.
        return "nitrorider: the autopilot rode one endless run headless in " + f.where + " with seed " +
               std::to_string(f.seed) + ": " + std::to_string(run_.distance) + " m, score " +
               std::to_string(static_cast<long long>(eng::roundHalfEven(run_.score))) + ", " +
               std::to_string(run_.coins) + " coins; " + how;
    }

private:
    RunSummary run_;
    int framesOver_ = 0; ///< observations since the run ended, that one included
};

// Over in the very observation that shows the ending, with no second one to wait for; the mode's
// banking frame follows after that.
class ArenaMatchWatch final : public RunWatch {
public:
    void observe(const eng::Scene& scene) override { match_ = summariseMatch(scene); }
    [[nodiscard]] bool over() const override { return match_.over; }
    [[nodiscard]] std::string pairs() const override {
        return format("kills=%d coins=%d end=%s", match_.kills, match_.coins,
                      match_.over ? match_.end.c_str() : "frames");
    }
    [[nodiscard]] std::string sentence(const Facts& f) const override {
        // The temporary string behind c_str() lives until the whole call has returned, so the
        // pointer stays valid while format reads it.
        return format(
            "nitrorider: the autopilot fought one arena match headless with seed %llu: %d kills, %d coins; %s",
            seedOf(f), match_.kills, match_.coins,
            match_.over ? ("it ended: " + match_.end).c_str() : "stopped at the frame limit");
    }

private:
    MatchSummary match_;
};

// Unlike its siblings, it does not replace a summary each frame: one RaceWatch is fed every
// observed scene and keeps the race between calls. The level is read anew each time, so the
// sentence names the one last observed.
class LevelRaceWatch final : public RunWatch {
public:
    void observe(const eng::Scene& scene) override {
        level_ = levelOfScene(scene.buildIndex());
        race_.observe(scene);
    }
    [[nodiscard]] bool over() const override { return race_.over(); }
    [[nodiscard]] std::string pairs() const override {
        // No finish time for the player after a crash or a fall: no margin.
        const std::string margin =
            race_.margin() ? format("%.2f", static_cast<double>(*race_.margin())) : std::string("none");
        // The margin goes in as text because it is either a number with two decimals or the word
        // none.
        return format("end=%s time_s=%.2f rival_ahead_s=%.2f margin_s=%s",
                      race_.over() ? race_.end().c_str() : "frames", static_cast<double>(race_.seconds()),
                      static_cast<double>(race_.rivalAheadSeconds()), margin.c_str());
    }
    [[nodiscard]] std::string sentence(const Facts& f) const override {
        return format("nitrorider: the autopilot raced level %d headless with seed %llu: %s after %.1f s", level_,
                      seedOf(f), race_.over() ? race_.end().c_str() : "stopped at the frame limit",
                      static_cast<double>(race_.seconds()));
    }

private:
    levels::RaceWatch race_;
    int level_ = 0;
};

class RoadWorkshopWatch final : public RunWatch {
public:
    void observe(const eng::Scene& scene) override { roads_ = roads::summariseWorkshop(scene); }
    /// The pilot lays its roads and then rides them: the run ends with the ride.
    [[nodiscard]] bool over() const override { return roads_.rideOver; }
    [[nodiscard]] std::string pairs() const override {
        return format("nodes=%d roads=%d buffered=%d laid_m=%.1f ridden_m=%.1f end=%s off_road_frames=%d", roads_.nodes,
                      roads_.roads, roads_.buffered, static_cast<double>(roads_.laid),
                      static_cast<double>(roads_.ridden), roads_.rideOver ? roads_.end.c_str() : "frames",
                      roads_.offPavement);
    }
    [[nodiscard]] std::string sentence(const Facts& f) const override {
        // Kept in a named string so that its c_str() is still valid in the call below. The ride's
        // length and ending are told only once the ride is over.
        const std::string ride = roads_.rideOver ? format("rode %.0f m of them, ending: %s",
                                                          static_cast<double>(roads_.ridden), roads_.end.c_str())
                                                 : "stopped in " + f.where;
        return format("nitrorider: the autopilot laid roads headless for %lld frames: %d nodes, %d roads, %.0f m; %s",
                      f.frames, roads_.nodes, roads_.roads, static_cast<double>(roads_.laid), ride.c_str());
    }

private:
    roads::WorkshopSummary roads_;
};

} // namespace

// Each call makes a new watch, so no count or result carries over from an earlier run.
std::unique_ptr<RunWatch> watchEndlessRun() { return std::make_unique<EndlessRunWatch>(); }
std::unique_ptr<RunWatch> watchArenaMatch() { return std::make_unique<ArenaMatchWatch>(); }
std::unique_ptr<RunWatch> watchLevelRace() { return std::make_unique<LevelRaceWatch>(); }
std::unique_ptr<RunWatch> watchRoadWorkshop() { return std::make_unique<RoadWorkshopWatch>(); }

std::string riderState(const eng::Scene& scene) {
    const eng::GameObject* p = scene.findWithTag("Player");
    if (!p) return {};
    const eng::Vec3 pos = p->transform().position();
    return format("x=%.3f z=%.3f", static_cast<double>(pos.x), static_cast<double>(pos.z));
}

// A rider takes precedence, and the workshop is summarised only when there is none. With neither
// rider nor network the result is empty.
std::string workshopState(const eng::Scene& scene) {
    std::string rider = riderState(scene);
    if (!rider.empty()) return rider;
    const roads::WorkshopSummary w = roads::summariseWorkshop(scene);
    return w.hasNetwork ? format("nodes=%d roads=%d buffered=%d", w.nodes, w.roads, w.buffered) : std::string();
}

} // namespace game
