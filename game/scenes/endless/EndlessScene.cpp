#include "game/scenes/endless/EndlessScene.h"

#include <memory>

#include "engine/components/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/endless/Coinspawner.h"
#include "game/endless/RoadEdge.h"
#include "game/endless/Spawner.h"
#include "game/endless/endlessspawner.h"
#include "game/endless/floorspawner.h"
#include "game/interface/SceneSound.h"
#include "engine/store/SettingsStore.h"
#include "game/replay/BestRuns.h"
#include "game/scenes/endless/BestMarker.h"
#include "game/scenes/kit/Cosmetics.h"
#include "game/state/StoredKeys.h"
#include "game/scenes/endless/Hud.h"
#include "game/scenes/kit/RiderKit.h"
#include "game/scenes/endless/RiderRig.h"
#include "game/scenes/endless/Tiles.h"

namespace game {

namespace {

using namespace scenes::endless;

/// How far behind the rider the chaser starts: it gains 13 units a second on a cruising
/// rider, so one who never boosts is caught after about 20 s (some 640 m), past the
/// gentle first stretch.
constexpr float kChaserStartBehind = 260.0f;
/// Floor tiles kept ahead: 110 x 50 reaches past the far end of the track (4800 ahead).
constexpr int kFloorTilesAhead = 110;
/// Seconds between curved-world drift targets.
constexpr float kBendWaitRate = 7.0f;

void spawners(eng::Scene& scene, const TrackKitPtr& kit, eng::GameObject& rider) {
    auto& track = scene.create("TrackSpawner").add<endlessspawner>();
    track.tileprefabs = trackTiles(kit);
    track.Collectable = pickupGroupTemplates(kit);
    track.gradedTiles = true; // the layout lists its tiles from gentle to hard
    track.ThePlayer = &rider;

    // Coin lines keep no collectables of their own, so their active list stays at 21 and
    // each line goes a fixed distance behind the rider (see kCoinLineSafeZone).
    auto& coins = scene.create("CoinSpawner").add<Coinspawner>();
    coins.tileprefabs = coinLines(kit);
    coins.safazone = kCoinLineSafeZone;
    coins.ThePlayer = &rider;

    auto& floor = scene.create("FloorSpawner").add<floorspawner>();
    floor.tileprefabs = {floorTile(kit)};
    floor.amntoftiles = kFloorTilesAhead;
    floor.ThePlayer = &rider;

    const eng::Prefab trainCopy = trainTemplate(kit);
    for (int lane : kit->layout.trainLanes) {
        eng::GameObject& o = scene.create("TrainSpawner" + std::to_string(lane));
        o.transform().setPosition({kLaneX[lane], 0.0f, 0.0f});
        o.add<Spawner>().TheTrain = trainCopy;
    }
}

/// The gate where the longest run ended, unless ghosts are off or there is none yet.
void addBestRunMarker(eng::Scene& scene, const scenes::kit::Materials& mats) {
    const eng::SettingsStore& store = scene.engine().store();
    if (store.getInt(keys::kGhostsOff) == 1) return;
    if (const std::optional<double> best = replay::bestFigure(store, "endless"); best && *best > 0.0)
        addBestMarker(scene, *best, mats);
}

} // namespace

void buildEndlessScene(eng::Scene& scene, const Variant& variant) {
    auto kit = std::make_shared<TrackKit>();
    kit->palette = variant.palette;
    kit->layout = variant.layout;
    kit->mats = scenes::kit::makeMaterials(variant.palette);
    kit->movingBox = movingBoxTemplate(*kit);

    scenes::kit::applyLook(scene, kit->palette);
    const Hud hud = buildHud(scene, kit->palette);
    const eng::Vec3 start{kLaneX[kit->layout.startLane], 0.0f, 0.0f};
    eng::GameObject& chaser = addChaser(scene, start + eng::Vec3(0.0f, 0.0f, -kChaserStartBehind), *kit);
    const RiderRig rider = buildRider(scene, *kit, start, hud, &chaser);
    spawners(scene, kit, *rider.object);
    auto& edge = scene.create("RoadEdge").add<RoadEdge>();
    edge.railX = kRailX;
    addBestRunMarker(scene, kit->mats);
    scenes::kit::addCurvedWorld(scene, kit->mats.all(), kBendWaitRate);
    addSceneSound(scene);
}

void buildEndlessDesertScene(eng::Scene& scene) { buildEndlessScene(scene, scenes::endless::desertSunset()); }

void buildEndlessNightScene(eng::Scene& scene) { buildEndlessScene(scene, scenes::endless::neonNight()); }

} // namespace game
