/*
 * Lays roads by pointer: each update casts a ray from the active camera, aim turns it into a
 * ground point or a node, and click moves the road in progress one stage on. The state between
 * clicks is startNewObject with previousPoint as the start node. New nodes stay in the network's
 * buffer until joinRoad applies it, which is why cancelInput can still destroy them.
 */
#include "game/roads/ItemPlacer.h"

#include <limits>
#include <stdexcept>

#include "engine/components/CameraView.h"
#include "engine/components/Mesh.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxVolume.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"

namespace game::roads {

using eng::Vec3;

namespace {
/// How far the pointer's sphere sweep reaches, metres.
constexpr float kAimDistance = 1000.0f;
} // namespace

void ItemPlacer::start() {
    eng::GameObject& cube = scene().create("Cube");
    // The static mesh is built once and shared by the cubes of later placers.
    static const eng::MeshPtr kCubeMesh = std::make_shared<eng::Mesh>(eng::shapes::box(Vec3(1.0f)));
    cube.add<eng::MeshHolder>().mesh = kCubeMesh;
    cube.add<eng::Renderer>().material = eng::makeMaterial(eng::Vec4(1.0f, 0.85f, 0.2f, 1.0f));
    cube.get<eng::Renderer>()->material->curved = false;
    cube.add<eng::BoxVolume>(Vec3(1.0f));
    cube.transform().setLocalScale(Vec3(0.5f));
    mouseCube = &cube;
    placementPreview = false;
    // The network is looked up only here; without it update returns early, so click and joinRoad
    // can use the pointer unchecked.
    eng::GameObject* network = scene().find("RoadNetwork");
    roadNetwork = network ? network->get<RoadNetwork>() : nullptr;
    if (!roadNetwork) log().write("ItemPlacer: no object named RoadNetwork with a road graph; roads cannot be laid");
}

void ItemPlacer::SetMode(const std::string& mode) {
    log().debug(mode);
    ++PlacementMode;
}

void ItemPlacer::cancelInput() {
    if (roadNetwork) roadNetwork->DestroyBuffer();
    currentPoint = nullptr;
    previousPoint = nullptr;
    startNewObject = true;
    log().debug("Input cancelled");
}

bool ItemPlacer::pointerOnInterface() const {
    const eng::ImmediateGui* gui = engine().gui();
    return gui && (gui->controlHeld() || gui->pointerOver(input().mousePosition()));
}

ItemPlacer::Aim ItemPlacer::aim(const eng::Ray& ray) {
    Aim a;
    const std::vector<eng::RaycastHit> hits =
        scene().physics().sphereCastAll(ray.origin, SphereCastRadius, ray.direction, kAimDistance);
    // The interface test comes before the loop, so a pointer over a panel neither moves the cube
    // nor selects a node.
    if (hits.empty() || pointerOnInterface()) return a;
    a.looked = true;
    for (const eng::RaycastHit& hit : hits) {
        if (!hit.object) continue;
        if (hit.object->compareTag("GameWorld")) {
            const auto* volume = dynamic_cast<const eng::Volume*>(hit.volume);
            eng::RaycastHit ground;
            // The wide sweep only finds candidates. The thin pointer ray is then tested against
            // the volume itself, because the sphere can touch the ground beside the spot pointed
            // at.
            if (volume && volume->raycast(ray, std::numeric_limits<float>::infinity(), ground)) {
                a.position = ground.point;
                if (mouseCube) mouseCube->transform().setPosition(a.position);
                a.found = true;
            }
        } else if (hit.object->compareTag("RoadNode")) {
            a.position = hit.object->transform().position();
            if (mouseCube) mouseCube->transform().setPosition(a.position);
            selectedObject = hit.object;
            a.found = true;
            break; // a node under the pointer wins over the ground
        }
    }
    return a;
}

void ItemPlacer::drawPreview(Vec3 to) {
    // With no node under the pointer the end is open ground, which counts as valid.
    const bool valid = !selectedObject || RoadNetwork::IsValidConnection(previousPoint.get(), selectedObject.get());
    const Vec3 from = previousPoint ? previousPoint->transform().position() : to;
    debugDraw().line(from, to, valid ? eng::debug_colors::kGray : eng::debug_colors::kRed);
}

bool ItemPlacer::joinRoad() {
    // The buffer is applied before joining, so a refused connection does not take the new nodes
    // back.
    roadNetwork->ApplyBuffer();
    RoadNode* road = currentPoint->get<RoadNode>();
    if (road && previousPoint) {
        try {
            road->AddConnection(*previousPoint, false);
        } catch (const std::invalid_argument&) {
            return false; // already joined: the road stays in progress from the same start
        }
    }
    roadNetwork->RaiseRoadModification(&object(), {previousPoint, currentPoint});
    log().debug("Duplicate node blocked");
    startNewObject = true;
    return true;
}

void ItemPlacer::click(Vec3 at) {
    // An existing node is reused; only a click on bare ground creates one.
    eng::GameObject* node = selectedObject ? selectedObject.get() : roadNetwork->CreateBufferedNode(at);
    if (!node) return;
    currentPoint = node;
    if (startNewObject) {
        startNewObject = false;
        previousPoint = currentPoint;
        return;
    }
    // Clicking the start node again joins nothing and leaves the road in progress. A refused join
    // returns before previousPoint changes, so the next click still starts from the same node.
    if (currentPoint.get() != previousPoint.get() && !joinRoad()) return;
    previousPoint = currentPoint;
}

void ItemPlacer::update() {
    // Cleared first, so a click cannot pick up a node from an earlier frame.
    selectedObject = nullptr;
    validPlacement = false;
    const eng::Camera* camera = eng::activeCamera(scene());
    if (!camera || !roadNetwork) return;
    const eng::Ray ray = eng::screenPointToRay(*camera, input().mousePosition(), engine().screen());
    const Aim a = aim(ray);
    if (a.looked && !startNewObject) drawPreview(a.position);
    if (a.looked && a.found && input().mouseButtonDown(0)) {
        click(a.position);
        // A frame with both buttons pressed places and does not cancel.
        return;
    }
    if (input().mouseButtonDown(1)) cancelInput();
}

} // namespace game::roads
