// The road workshop. The ground is an 80 m square height field centred on the origin; the
// camera looks down on it at 45 degrees from the south. Left of centre a closed demo spline
// runs through four posts, right of centre a demo road strip curves through three. Joined
// roads are paved as they are laid.
#include "game/scenes/workshop/WorkshopScene.h"

#include <memory>
#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/MeshVolume.h"
#include "game/common/KeyHints.h"
#include "game/menus/MenuWidgets.h"
#include "game/roads/CurveImplementation.h"
#include "game/roads/GUITest.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/Line.h"
#include "game/roads/ProceduralRenderer.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"
#include "game/scenes/SceneTable.h"

namespace game {

namespace {

using eng::Vec3;
using eng::Vec4;

constexpr int kGroundCells = 40;
constexpr float kGroundCell = 2.0f;  // metres
constexpr float kGroundBumps = 0.1f; // highest point of the ground, metres

eng::MaterialPtr flat(Vec4 color, std::string texture = {}, eng::Vec2 scale = eng::Vec2(1.0f)) {
    eng::MaterialPtr m = eng::makeMaterial(color, std::move(texture));
    m->textureScale = scale;
    m->curved = false; // the workshop's world is flat
    return m;
}

void buildView(eng::Scene& scene) {
    eng::RenderSettings& rs = scene.renderSettings;
    rs.skyColor = rs.fogColor = Vec3(0.62f, 0.78f, 0.93f);
    rs.fogStart = 60.0f;
    rs.fogEnd = 160.0f;
    rs.debugDrawing = true; // nodes, joins and the preview line are debug drawing
    eng::GameObject& cam = scene.create("Main Camera");
    cam.add<eng::Camera>().fieldOfView = 55.0f;
    cam.transform().setPosition(Vec3(0.0f, 26.0f, -24.0f));
    cam.transform().lookAt(Vec3(0.0f, 0.0f, 6.0f));
    eng::GameObject& sun = scene.create("Sun");
    sun.add<eng::Light>().intensity = 1.05f;
    sun.transform().setEulerAngles(Vec3(55.0f, 30.0f, 0.0f));
}

void buildGround(eng::Scene& scene) {
    eng::GameObject& ground = scene.create("Ground");
    ground.setTag("GameWorld");
    const float half = kGroundCells * kGroundCell * 0.5f;
    ground.transform().setPosition(Vec3(-half, 0.0f, -half));
    auto& holder = ground.add<eng::MeshHolder>();
    ground.add<eng::Renderer>();
    auto& gen = ground.add<roads::ProceduralRenderer>();
    gen.SegmentCount = kGroundCells;
    gen.Width = gen.Length = kGroundCell;
    gen.Height = kGroundBumps;
    gen.TilingX = gen.TilingY = kGroundCells / 2.0f;
    gen.MeshMaterial = flat(Vec4(0.55f, 0.85f, 0.45f, 1.0f), "grass");
    gen.GenerateGridMesh();
    auto shape = std::make_shared<eng::TriangleMesh>();
    shape->vertices = holder.mesh->positions;
    shape->indices = holder.mesh->indices;
    ground.add<eng::MeshVolume>(std::move(shape));
}

eng::Prefab roadNodeTemplate() {
    return eng::makePrefab("RoadNode", [](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& n = s.create("RoadNode");
        n.setTag("RoadNode");
        n.add<roads::RoadNode>();
        n.add<eng::BoxVolume>(Vec3(0.5f));
        return n;
    });
}

/// A small post marking a control point.
eng::GameObject& post(eng::Scene& scene, const char* name, Vec3 at, const eng::MaterialPtr& material) {
    static const eng::MeshPtr kPost = std::make_shared<eng::Mesh>(eng::shapes::cylinder(0.18f, 0.8f, 8));
    eng::GameObject& p = scene.create(name);
    p.add<eng::MeshHolder>().mesh = kPost;
    p.add<eng::Renderer>().material = material;
    p.transform().setPosition(at + Vec3(0.0f, 0.4f, 0.0f));
    return p;
}

void buildDemos(eng::Scene& scene) {
    auto& spline = scene.create("DemoSpline").add<roads::CurveImplementation>();
    spline.ClosedLoop = true;
    const eng::MaterialPtr splinePost = flat(Vec4(0.95f, 0.35f, 0.3f, 1.0f));
    for (Vec3 p : {Vec3(-19, 0, 4), Vec3(-10, 0, 7), Vec3(-11, 0, 17), Vec3(-21, 0, 14)})
        spline.Points.emplace_back(&post(scene, "SplinePoint", p, splinePost));

    eng::GameObject& road = scene.create("DemoRoad");
    road.add<eng::MeshHolder>();
    road.add<eng::Renderer>();
    auto& strip = road.add<roads::Line>();
    strip.LineResolution = 16;
    strip.CurveWidth = 3.0f;
    strip.RoadMaterial = flat(Vec4(1.0f), "road");
    const eng::MaterialPtr stripPost = flat(Vec4(0.3f, 0.5f, 0.95f, 1.0f));
    for (Vec3 p : {Vec3(9, 0.15f, 2), Vec3(22, 0.15f, 8), Vec3(12, 0.15f, 19)}) {
        eng::GameObject& marker = scene.create("RoadPoint");
        marker.transform().setPosition(p);
        post(scene, "RoadPost", p, stripPost);
        strip.InputNodes.emplace_back(&marker);
    }
}

void buildRoadTool(eng::Scene& scene) {
    eng::GameObject& network = scene.create("RoadNetwork");
    network.add<roads::RoadNetwork>().RoadNodeType = roadNodeTemplate();
    auto& paver = network.add<roads::RoadPaver>();
    paver.RoadWidth = 2.0f;
    paver.RoadMaterial = flat(Vec4(1.0f), "asphalt");
    auto& placer = scene.create("ItemPlacer").add<roads::ItemPlacer>();
    scene.create("RoadTypePanel").add<roads::GUITest>().itemPlacer = &placer;
}

void buildInterface(eng::Scene& scene) {
    using namespace game::menus;
    eng::GameObject& canvas = menus::canvas(scene);
    eng::Engine* engine = &scene.engine();
    button(scene, canvas, "MenuButton", at({1.0f, 0.0f}, {-12.0f, 12.0f}, {120.0f, 52.0f}, 20), "MENU", colors::kTab)
        .bindClick([engine] { engine->loadScene(kMenuScene); });
    eng::GameObject& hint =
        panel(scene, canvas, "HintPanel", at({0.5f, 1.0f}, {0.0f, -10.0f}, {560.0f, 36.0f}, 20), colors::kPanel, 10.0f);
    common::followKeyHints(
        label(scene, hint, "HintText", fill(21), "Click the ground twice to lay a road - right click cancels", 16.0f),
        "Tap the ground twice to lay a road - a second finger cancels");
}

} // namespace

void buildWorkshopScene(eng::Scene& scene) {
    buildView(scene);
    buildGround(scene);
    buildDemos(scene);
    buildRoadTool(scene);
    buildInterface(scene);
}

} // namespace game
