#include "game/scenes/levels/LevelCourse.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Camera.h"
#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxVolume.h"
#include "game/levels/GameOverCS.h"
#include "game/models/Models.h"
#include "game/models/TrackSurfaces.h"
#include "game/scenes/kit/Materials.h"
#include "game/scenes/kit/SceneObjects.h"
#include "game/scenes/kit/RiderKit.h"
#include "game/scenes/levels/LevelRacers.h"
#include "game/scenes/levels/LevelScenery.h"

namespace game::scenes::levels {

namespace {

using eng::Mesh;
using eng::Vec3;
using eng::Vec4;

/// The deck reaches this far behind the start line and past the finish line.
constexpr float kDeckBefore = 40.0f;
constexpr float kDeckAfter = 120.0f;
constexpr float kDeckThickness = 2.0f;
/// Pieces the road's surface is drawn in (a far piece can be culled).
constexpr float kRoadPiece = 100.0f;
constexpr float kObstacleHeight = 1.8f;
/// Obstacles close their lane all but this much, so no one slips between two of them.
constexpr float kObstacleGap = 0.4f;
constexpr float kArchHeight = 7.0f;
/// The rival's navigation mesh: cells of a metre follow the lane-wide blocks closely enough
/// (lanes and blocks sit on the metre grid from the deck's edge) and keep the build of a
/// 2 km course to a few milliseconds of the scene load.
constexpr eng::NavBuildSettings kCourseNavigation{.cellSize = 1.0f, .cellHeight = 0.25f};

eng::Mat4 at(Vec3 p) { return glm::translate(eng::Mat4(1.0f), p); }

/// The road surface, lane lines, kerbs and deck sides of one piece starting at z0.
eng::MeshPtr roadPiece(const LevelSpec& level, float length) {
    const float half = roadHalfWidth(level.lanes);
    const Vec4 line{0.95f, 0.95f, 0.9f, 1.0f};
    Mesh m;
    m.append(eng::shapes::quad({2.0f * half, length}, Vec4(0.33f, 0.33f, 0.36f, 1.0f)), at({0, 0, length * 0.5f}));
    for (int lane = 1; lane < level.lanes; ++lane) {
        const float x = laneX(lane, level.lanes) - 0.5f * kLaneWidth;
        for (float z = 2.0f; z < length; z += 10.0f)
            m.append(eng::shapes::quad({0.15f, 5.0f}, line), at({x, models::kMarkingsLift, z + 2.5f}));
    }
    for (float side : {-1.0f, 1.0f}) {
        m.append(eng::shapes::quad({0.3f, length}, line),
                 at({side * (half - 0.3f), models::kMarkingsLift, length * 0.5f}));
        m.append(eng::shapes::box({0.4f, kDeckThickness, length}, level.palette.deck),
                 at({side * (half + 0.2f), -kDeckThickness * 0.5f + 0.15f, length * 0.5f}));
    }
    return std::make_shared<Mesh>(std::move(m));
}

void deck(eng::Scene& s, const LevelSpec& level, const kit::Materials& mats, Course& out) {
    const float half = roadHalfWidth(level.lanes);
    const float z0 = -kDeckBefore, z1 = level.length + kDeckAfter;
    eng::GameObject& road = s.create("Deck");
    const Vec3 size{2.0f * half, kDeckThickness, z1 - z0};
    const Vec3 center{0.0f, -kDeckThickness * 0.5f, 0.5f * (z0 + z1)};
    road.add<eng::BoxVolume>(size, center);
    out.deck = &road;
    const eng::MeshPtr piece = roadPiece(level, kRoadPiece);
    for (float z = z0; z < z1; z += kRoadPiece) kit::meshObject(s, "Road", &road, piece, mats.road, {0, 0, z});
}

/// One obstacle closing `lane`: a striped block, kObstacleDepth deep, front face at z.
void obstacle(eng::Scene& s, eng::GameObject& parent, const LevelSpec& level, int lane, float z,
              const eng::MeshPtr& block, const kit::Materials& mats) {
    const float width = kLaneWidth - kObstacleGap;
    const Vec3 pos{laneX(lane, level.lanes), 0.0f, z + 0.5f * kObstacleDepth};
    eng::GameObject& o = s.create("Obstacle", &parent);
    o.setTag("obstacle");
    o.transform().setPosition(pos);
    const Vec3 size{width, kObstacleHeight, kObstacleDepth};
    o.add<eng::BoxVolume>(size, Vec3(0.0f, 0.5f * kObstacleHeight, 0.0f));
    kit::meshObject(s, "Block", &o, block, mats.solid);
}

void finish(eng::Scene& s, const LevelSpec& level, const kit::Materials& mats, Course& out) {
    const float half = roadHalfWidth(level.lanes);
    eng::GameObject& zone = s.create("FinishLine");
    zone.setTag("gameover");
    const Vec3 pos{0.0f, 0.0f, level.length + 0.5f * kFinishDepth};
    zone.transform().setPosition(pos);
    // Solid, so both racers report a collision; wide and high enough that nobody rides past.
    zone.add<eng::BoxVolume>(Vec3(2.0f * half + 2.0f, kArchHeight, kFinishDepth), Vec3(0.0f, 0.5f * kArchHeight, 0.0f))
        .setLayer(kFinishLayer); // the one layer both racers meet
    out.finish = &zone;
    out.finishCenter = pos;
    out.finishLine = &zone.add<game::levels::GameOverCS>();
    out.finishLine->WhichLevel = level.number;
    kit::meshObject(s, "Arch", &zone, archMesh(level), mats.solid, {0, 0, -0.5f * kFinishDepth});
    kit::meshObject(s, "FinishBand", &zone, finishBandMesh(level), mats.glow, {0, 0, -0.5f * kFinishDepth});
}

} // namespace

bool buildCourseNavigation(eng::Scene& scene, const Course& course) {
    eng::NavGeometry geometry;
    geometry.addVolumesOf(*course.deck, eng::NavSurface::Walkable);
    geometry.addVolumesOf(*course.obstacleRows, eng::NavSurface::Obstacle);
    if (scene.navigation().build(geometry, kCourseNavigation)) return true;
    scene.engine().log().write("Level course: no navigation mesh for the rival: " + scene.navigation().error());
    return false;
}

void applyLevelLook(eng::Scene& scene, const LevelSpec& level) { kit::applyLook(scene, level.palette); }

Course buildCourse(eng::Scene& scene, const LevelSpec& level) {
    Course out;
    const kit::Materials mats = levelMaterials(level);
    deck(scene, level, mats, out);
    eng::GameObject& rows = scene.create("ObstacleRows");
    out.obstacleRows = &rows;
    const eng::MeshPtr block = obstacleMesh(level);
    for (const ObstacleRow& row : obstacleRows(level))
        for (int lane : row.blocked) obstacle(scene, rows, level, lane, row.z, block, mats);
    finish(scene, level, mats, out);
    addScenery(scene, level, mats);
    return out;
}

} // namespace game::scenes::levels
