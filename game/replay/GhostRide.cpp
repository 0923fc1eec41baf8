#include "game/replay/GhostRide.h"

#include <cmath>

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

std::optional<GhostPose> GhostPath::at(double seconds) const {
    if (poses.empty()) return std::nullopt;
    // Pose i is the one after frame i, which ends (i + 1) / fps seconds into the run.
    const double frame = std::round(std::max(0.0, seconds) * static_cast<double>(fps)) - 1.0;
    const auto i = static_cast<std::size_t>(std::clamp(frame, 0.0, static_cast<double>(poses.size() - 1)));
    return poses[i];
}

bool GhostPath::over(double seconds) const { return seconds * static_cast<double>(fps) > static_cast<double>(poses.size()); }

GhostPath rideGhost(const Recording& recording) {
    GhostPath path;
    path.fps = recording.fps;
    eng::MemoryStore store;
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
    const float dt = 1.0f / static_cast<float>(recording.fps);
    path.poses.reserve(recording.frames);
    levels::RaceWatch race;
    for (std::uint32_t i = 0; i < recording.frames; ++i) {
        engine.frame(dt);
        const eng::Scene* scene = engine.scene();
        if (!scene || scene->buildIndex() != recording.run.scene) break;
        if (!race.over()) {
            race.observe(*scene);
            if (race.end() == "won" || race.end() == "lost") path.finishSeconds = race.seconds();
        }
        // Over the line the rider is put away: the bike stays where it was last seen.
        if (const eng::GameObject* bike = bikeOf(*scene))
            path.poses.push_back({bike->transform().position(), bike->transform().rotation()});
        else if (!path.poses.empty())
            path.poses.push_back(path.poses.back());
    }
    engine.removeInputSource(player);
    return path;
}

} // namespace game::replay
