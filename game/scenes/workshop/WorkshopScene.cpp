// The road workshop. The ground is an 80 m square height field centred on the origin; the
// camera looks down on it at 45 degrees from the south. Left of centre a closed demo spline
// runs through four posts, right of centre a demo road strip curves through three. Joined
// roads are paved as they are laid and kept in the save; RIDE rides them (scene 11), UNDO
// takes back the last road, CLEAR (after a question) every road.
#include "game/scenes/workshop/WorkshopScene.h"

#include "game/scenes/workshop/WorkshopParts.h"

#include <memory>
#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/MeshVolume.h"
#include "game/interface/Widgets.h"
#include "game/common/RefActions.h"
#include "game/interface/Notice.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/workshop/WorkshopHint.h"
#include "game/roads/CurveImplementation.h"
#include "game/roads/GUITest.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/Line.h"
#include "game/roads/ProceduralRenderer.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadKeeper.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"

namespace game::scenes::workshop {

using eng::Vec3;
using eng::Vec4;

namespace {
constexpr int kGroundCells = 40;
constexpr float kGroundCell = 2.0f;  // metres
constexpr float kGroundBumps = 0.1f; // highest point of the ground, metres
} // namespace

eng::MaterialPtr flat(Vec4 color, std::string texture, eng::Vec2 scale) {
    eng::MaterialPtr m = eng::makeMaterial(color, std::move(texture));
    m->textureScale = scale;
    m->curved = false; // the workshop's world is flat
    return m;
}

void buildSky(eng::Scene& scene) {
    eng::RenderSettings& rs = scene.renderSettings;
    rs.skyColor = rs.fogColor = Vec3(0.62f, 0.78f, 0.93f);
    rs.fogStart = 60.0f;
    rs.fogEnd = 160.0f;
    eng::GameObject& sun = scene.create("Sun");
    sun.add<eng::Light>().intensity = 1.05f;
    sun.transform().setEulerAngles(Vec3(55.0f, 30.0f, 0.0f));
}

void buildGround(eng::Scene& scene, bool solid) {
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
    if (!solid) return;
    auto shape = std::make_shared<eng::TriangleMesh>();
    shape->vertices = holder.mesh->positions;
    shape->indices = holder.mesh->indices;
    ground.add<eng::MeshVolume>(std::move(shape));
}

/// A node shows as a short bright green post standing through the asphalt, drawn as a mesh (not
/// as debug drawing, which would be rebuilt for every node on every frame).
namespace {

eng::Prefab roadNodeTemplate(bool marked) {
    return eng::makePrefab("RoadNode", [marked](eng::Scene& s) -> eng::GameObject& {
        static const eng::MeshPtr kMarker = std::make_shared<eng::Mesh>(eng::shapes::cylinder(0.3f, 1.0f, 10));
        static const eng::MaterialPtr kGreen = flat(Vec4(0.1f, 1.0f, 0.2f, 1.0f));
        eng::GameObject& n = s.create("RoadNode");
        n.setTag("RoadNode");
        n.add<roads::RoadNode>();
        n.add<eng::BoxVolume>(Vec3(0.5f));
        if (!marked) return n;
        n.add<eng::MeshHolder>().mesh = kMarker;
        n.add<eng::Renderer>().material = kGreen;
        return n;
    });
}

/// A small post marking a control point.
eng::GameObject& post(eng::Scene& scene, const char* name, Vec3 at, const eng::MaterialPtr& material) {
    // Built on the first call and then shared by all the posts, since they differ only in place
    // and material.
    static const eng::MeshPtr kPost = std::make_shared<eng::Mesh>(eng::shapes::cylinder(0.18f, 0.8f, 8));
    eng::GameObject& p = scene.create(name);
    p.add<eng::MeshHolder>().mesh = kPost;
    p.add<eng::Renderer>().material = material;
    // Raises the post by half its 0.8 m height, so its foot rather than its middle rests on the
    // given point.
    p.transform().setPosition(at + Vec3(0.0f, 0.4f, 0.0f));
    return p;
}

void buildDemos(eng::Scene& scene) {
    auto& spline = scene.create("DemoSpline").add<roads::CurveImplementation>();
    spline.ClosedLoop = true;
    const eng::MaterialPtr splinePost = flat(Vec4(0.95f, 0.35f, 0.3f, 1.0f));
    // The posts themselves are the control points here, so the curve runs at their raised height,
    // y 0.4, and not at the 0 listed. The order of the points is the order along the loop.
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
    // The height 0.15 keeps the strip 0.05 m above the highest ground bump, kGroundBumps, so the
    // ground does not poke through it.
    for (Vec3 p : {Vec3(9, 0.15f, 2), Vec3(22, 0.15f, 8), Vec3(12, 0.15f, 19)}) {
        // Unlike the spline, the strip follows a bare marker at the exact point; using the post
        // would lift the road by 0.4 m.
        eng::GameObject& marker = scene.create("RoadPoint");
        marker.transform().setPosition(p);
        post(scene, "RoadPost", p, stripPost);
        strip.InputNodes.emplace_back(&marker);
    }
}

} // namespace

roads::RoadPaver& buildNetwork(eng::Scene& scene, bool markNodes) {
    eng::GameObject& network = scene.create("RoadNetwork");
    auto& graph = network.add<roads::RoadNetwork>();
    graph.RoadNodeType = roadNodeTemplate(markNodes);
    graph.DisplayWireframe = false; // nodes are posts and joins are asphalt
    auto& paver = network.add<roads::RoadPaver>();
    paver.RoadWidth = kRoadWidth;
    paver.RoadMaterial = flat(Vec4(1.0f), "asphalt");
    network.add<roads::RoadKeeper>(); // after the paver: the kept roads are paved as they are laid
    return paver;
}

namespace {

void buildView(eng::Scene& scene) {
    buildSky(scene);
    scene.renderSettings.debugDrawing = true; // the preview line is debug drawing
    eng::GameObject& cam = scene.create("Main Camera");
    cam.add<eng::Camera>().fieldOfView = 55.0f;
    cam.transform().setPosition(Vec3(0.0f, 26.0f, -24.0f));
    cam.transform().lookAt(Vec3(0.0f, 0.0f, 6.0f));
}

roads::ItemPlacer& buildRoadTool(eng::Scene& scene) {
    auto& placer = scene.create("ItemPlacer").add<roads::ItemPlacer>();
    scene.create("RoadTypePanel").add<roads::GUITest>().itemPlacer = &placer;
    return placer;
}

/// CLEAR asks first: a panel over the workshop with YES and NO.
eng::GameObject& buildClearQuestion(eng::Scene& scene, eng::GameObject& canvas, eng::Ref<roads::RoadPaver> paver) {
    using namespace game::interface;
    eng::GameObject& ask = panel(scene, canvas, "ClearQuestion", at({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 170.0f}, 40),
                                 colors::kPanel, 14.0f);
    label(scene, ask, "ClearQuestionText", at({0.5f, 0.0f}, {0.0f, 18.0f}, {400.0f, 40.0f}, 41), "CLEAR EVERY ROAD?",
          26.0f);
    eng::ObjectRef panelRef(&ask);
    button(scene, ask, "ClearYes", at({0.0f, 1.0f}, {24.0f, -20.0f}, {170.0f, 64.0f}, 41), "YES, CLEAR", colors::kWarn)
        .bindClick([paver, panelRef] {
            if (paver) paver->ClearRoads();
            common::show(panelRef, false);
        });
    button(scene, ask, "ClearNo", at({1.0f, 1.0f}, {-24.0f, -20.0f}, {170.0f, 64.0f}, 41), "NO, KEEP", colors::kGo)
        .bindClick([panelRef] { common::show(panelRef, false); });
    ask.setActive(false);
    return ask;
}

void buildInterface(eng::Scene& scene, roads::RoadPaver& paverBehaviour, roads::ItemPlacer& placer) {
    using namespace game::interface;
    eng::GameObject& canvas = interface::canvas(scene);
    eng::Engine* engine = &scene.engine();
    eng::Ref<roads::RoadPaver> paver(&paverBehaviour);
    eng::Scene* s = &scene;
    button(scene, canvas, "MenuButton", at({1.0f, 0.0f}, {-12.0f, 12.0f}, {130.0f, 60.0f}, 20), "MENU", colors::kTab)
        .bindClick([engine] { engine->loadScene(kMenuScene); });
    button(scene, canvas, "RideButton", at({1.0f, 0.0f}, {-12.0f, 84.0f}, {130.0f, 72.0f}, 20), "RIDE", colors::kGo)
        .bindClick([engine, paver, s] {
            if (paver && !paver->roads().empty()) engine->loadScene(kRoadRideScene);
            else showNotice(*s, "NO ROAD TO RIDE YET - LAY ONE FIRST");
        });
    eng::Ref<roads::ItemPlacer> tool(&placer);
    button(scene, canvas, "UndoButton", at({1.0f, 0.0f}, {-12.0f, 168.0f}, {130.0f, 60.0f}, 20), "UNDO",
           colors::kAction)
        .bindClick([paver, tool] {
            if (tool && !tool->startNewObject) tool->cancelInput(); // a road in progress goes first
            else if (paver) paver->UndoLastRoad();
        });
    eng::ObjectRef question(&buildClearQuestion(scene, canvas, paver));
    button(scene, canvas, "ClearButton", at({1.0f, 0.0f}, {-12.0f, 240.0f}, {130.0f, 60.0f}, 20), "CLEAR",
           colors::kWarn)
        .bindClick([question, paver] {
            if (paver && !paver->roads().empty()) common::show(question, true);
        });
    eng::GameObject& hint =
        panel(scene, canvas, "HintPanel", at({0.5f, 1.0f}, {0.0f, -10.0f}, {600.0f, 40.0f}, 20), colors::kPanel, 10.0f);
    auto& words = hint.add<WorkshopHint>();
    words.text = &label(scene, hint, "HintText", fill(21), "", 17.0f);
    words.placer = &placer;
}

} // namespace

} // namespace game::scenes::workshop

namespace game {

void buildWorkshopScene(eng::Scene& scene) {
    using namespace scenes::workshop;
    buildView(scene);
    buildGround(scene, true);
    buildDemos(scene);
    roads::RoadPaver& paver = buildNetwork(scene, true);
    roads::ItemPlacer& placer = buildRoadTool(scene);
    buildInterface(scene, paver, placer);
}

} // namespace game
