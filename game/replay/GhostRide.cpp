/*
 * Rides a recording through a private engine as fast as it will step and collects the bike's
 * poses, stamped with scene time. add() keeps those times rising, which the binary search in at()
 * depends on. The live ghost then asks at() where to stand and over() when to vanish.
 */
#include "game/replay/GhostRide.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceServices.h"
#include "engine/store/MemoryStore.h"
#include "game/levels/RaceSummary.h"
#include "game/replay/RunPlayer.h"
#include "game/replay/RunRecorder.h"
#include "game/scenes/SceneTable.h"

namespace game::replay {

namespace {

/// The object that leans with the bike ("Body" under the rider), else the rider itself.
const eng::GameObject* bikeOf(const eng::Scene& scene) {
    const eng::GameObject* rider = scene.findWithTag("Player");
    if (!rider) return nullptr;
    const eng::Transform* body = rider->transform().find("Body");
    return body ? &body->object() : rider;
}

} // namespace

namespace {

/// Scene times this close are one instant (sums of the same float steps, well apart).
constexpr double kSameInstant = 1e-6;

} // namespace

std::optional<GhostPose> GhostPath::at(double seconds) const {
    // Otherwise takes the last pose not later than the asked time, without blending: with poses at
    // 0.00, 0.02 and 0.04, asking for 0.03 gives the one at 0.02.
    if (poses.empty()) return std::nullopt;
    const auto after = std::upper_bound(poses.begin(), poses.end(), seconds + kSameInstant,
                                        [](double t, const GhostPose& p) { return t < p.sceneSeconds; });
    return after == poses.begin() ? poses.front() : *std::prev(after);
}

bool GhostPath::over(double seconds) const {
    // The last pose stays valid for half a frame more, about 0.008 s at 60 fps.
    return poses.empty() || seconds > poses.back().sceneSeconds + 0.5 / static_cast<double>(fps);
}

void GhostPath::add(GhostPose pose) {
    if (!poses.empty() && pose.sceneSeconds <= poses.back().sceneSeconds + kSameInstant) return; // time stood still
    poses.push_back(pose);
}

GhostPath rideGhost(const Recording& recording) {
    GhostPath path;
    path.fps = recording.fps;
    eng::MemoryStore store;
    // The start values go in before the engine is built on this store, and the random state before
    // the scene loads, so that loading already sees both.
    restoreStartValues(store, recording.values);
    eng::Engine engine(store, recording.run.seed);
    engine.log().setSink({});
    eng::DeviceServices services(engine, eng::DeviceConfig{}, true);
    registerGameScenes(engine);
    engine.random().restore(recording.random);
    RunPlayer player(recording);
    engine.addInputSource(player);
    engine.addSceneLoadedHook([&player](eng::Scene& scene) { player.attach(scene); });
    if (!engine.loadSceneNow(recording.run.scene)) return path;
    // fps must not be zero here; decode refuses such a recording.
    const float dt = 1.0f / static_cast<float>(recording.fps);
    path.poses.reserve(recording.frames);
    levels::RaceWatch race;
    for (std::uint32_t i = 0; i < recording.frames; ++i) {
        engine.frame(dt);
        const eng::Scene* scene = engine.scene();
        // Leaving the recorded scene ends the path, even with frames left to play.
        if (!scene || scene->buildIndex() != recording.run.scene) break;
        // Once the race is over it is no longer observed, so finishSeconds keeps the time of the
        // finish. It stays unset when the race ends neither won nor lost.
        if (!race.over()) {
            race.observe(*scene);
            if (race.end() == "won" || race.end() == "lost") path.finishSeconds = race.seconds();
        }
        // Over the line the rider is put away: the bike stays where it was last seen.
        const double now = engine.time().sceneTime;
        if (const eng::GameObject* bike = bikeOf(*scene))
            path.add({bike->transform().position(), bike->transform().rotation(), now});
        else if (!path.poses.empty()) path.add({path.poses.back().position, path.poses.back().rotation, now});
    }
    engine.removeInputSource(player);
    return path;
}

} // namespace game::replay
