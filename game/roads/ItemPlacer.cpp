#include "game/roads/ItemPlacer.h"

#include <algorithm>
#include <cmath>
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
#include "game/roads/RoadPaver.h"
#include "game/roads/RoadShape.h"

namespace game::roads {

using eng::Vec3;

namespace {
/// A node is under the pointer when the ray passes within SphereCastRadius of its box
/// (0.5 m, so within this much more of its centre), metres. Nodes stand on the ground, so
/// only the part of the ray coming down to the ground is looked at (from at most kMostBack
/// before it), and only at the nodes standing there.
constexpr float kNodeReach = 0.45f;
constexpr float kMostBack = 30.0f;
/// The preview floats this high over the nodes (above the asphalt), metres; its dots are
/// this far apart and this big.
constexpr float kPreviewLift = 0.35f;
constexpr float kDotSpacing = 0.6f;
constexpr float kDotSize = 0.22f;

} // namespace

void ItemPlacer::start() {
    eng::GameObject& cube = scene().create("Cube");
    static const eng::MeshPtr kCubeMesh = std::make_shared<eng::Mesh>(eng::shapes::box(Vec3(1.0f)));
    cube.add<eng::MeshHolder>().mesh = kCubeMesh;
    cube.add<eng::Renderer>().material = eng::makeMaterial(eng::Vec4(1.0f, 0.85f, 0.2f, 1.0f));
    cube.get<eng::Renderer>()->material->curved = false;
    // The marker keeps its collision shape switched off: in the world it would meet every
    // node it passes (contacts every frame in a dense network) and stand in the way of the
    // pointer's own ray.
    cube.add<eng::BoxVolume>(Vec3(1.0f)).setEnabled(false);
    cube.transform().setLocalScale(Vec3(0.5f));
    mouseCube = &cube;
    placementPreview = false;
    eng::GameObject* network = scene().find("RoadNetwork");
    roadNetwork = network ? network->get<RoadNetwork>() : nullptr;
    if (!roadNetwork) log().write("ItemPlacer: no object named RoadNetwork with a road graph; roads cannot be laid");
}

void ItemPlacer::SetMode(const std::string& mode) {
    log().debug(mode);
    ++PlacementMode;
    const RoadKind chosen = mode == "Curved!" ? RoadKind::Curve : mode == "Straight!" ? RoadKind::Straight : Kind;
    if (chosen != Kind && !startNewObject) cancelInput();
    Kind = chosen;
}

void ItemPlacer::cancelInput() {
    if (roadNetwork) roadNetwork->DestroyBuffer();
    currentPoint = nullptr;
    previousPoint = nullptr;
    roadPoints.clear();
    startNewObject = true;
    log().debug("Input cancelled");
}

bool ItemPlacer::pointerOnInterface() const {
    const eng::ImmediateGui* gui = engine().gui();
    if (input().pointerClaimed()) return true; // a button of the scene's interface took the press
    return gui && (gui->controlHeld() || gui->pointerOver(input().mousePosition()));
}

eng::GameObject* ItemPlacer::nodeUnder(const eng::Ray& ray, Vec3 ground) const {
    // The part of the ray that comes down to the ground within a node's reach of it.
    const float reach = SphereCastRadius + kNodeReach;
    const float drop = std::max(-ray.direction.y, 0.05f);
    const float back = std::min((reach + kNodeReach) / drop, kMostBack);
    const Vec3 top = ground - ray.direction * back;
    const Vec3 middle = 0.5f * (top + ground);
    const float span = 0.5f * glm::length(eng::Vec2(ground.x - top.x, ground.z - top.z)) + reach;
    eng::GameObject* best = nullptr;
    float bestAlong = std::numeric_limits<float>::infinity();
    for (eng::GameObject* n : roadNetwork->NodesNear(middle, span)) {
        const Vec3 p = n->transform().position();
        const float along = glm::dot(p - ray.origin, ray.direction);
        if (along < 0.0f || glm::length(p - (ray.origin + along * ray.direction)) > reach) continue;
        if (along < bestAlong) {
            bestAlong = along;
            best = n;
        }
    }
    return best;
}

ItemPlacer::Aim ItemPlacer::aim(const eng::Ray& pointer) {
    Aim a;
    if (pointerOnInterface()) return a;
    const eng::Ray ray{pointer.origin, eng::normalizedOrZero(pointer.direction)};
    // The ground: the nearest point of a "GameWorld" volume on the ray.
    bool onGround = false;
    float nearest = std::numeric_limits<float>::infinity();
    for (eng::GameObject* o : scene().findAllWithTag("GameWorld"))
        for (const auto& c : o->components()) {
            const auto* volume = dynamic_cast<const eng::Volume*>(c.get());
            eng::RaycastHit hit;
            if (!volume || !volume->enabled() || !volume->raycast(ray, std::numeric_limits<float>::infinity(), hit))
                continue;
            const float d = glm::length(hit.point - ray.origin);
            if (d >= nearest) continue;
            nearest = d;
            a.position = hit.point;
            onGround = true;
        }
    if (!onGround) return a; // nodes stand on the ground: with none under the pointer there is nothing
    a.looked = a.found = true;
    // A node under the pointer wins over the ground.
    if (eng::GameObject* node = nodeUnder(ray, a.position)) {
        a.position = node->transform().position();
        selectedObject = node;
    }
    if (mouseCube) mouseCube->transform().setPosition(a.position);
    return a;
}

bool ItemPlacer::canGoTo(const eng::GameObject* node) const {
    if (!node) return true; // a new node on the ground
    if (!RoadNetwork::IsValidConnection(previousPoint.get(), node)) return false;
    return std::none_of(roadPoints.begin(), roadPoints.end(),
                        [node](const eng::ObjectRef& p) { return p.get() == node; });
}

void ItemPlacer::drawPreview(Vec3 to) {
    const bool valid = canGoTo(selectedObject.get());
    std::vector<Vec3> through;
    for (const eng::ObjectRef& p : roadPoints)
        if (p) through.push_back(p->transform().position());
    if (through.empty()) through.push_back(previousPoint ? previousPoint->transform().position() : to);
    through.push_back(to);
    const Vec3 lift(0.0f, kPreviewLift, 0.0f);
    // The curve the click would lay, running on from the roads at its ends as the paver lays it.
    const RoadPaver* paver = roadNetwork->object().get<RoadPaver>();
    const eng::GameObject* first = roadPoints.empty() ? previousPoint.get() : roadPoints.front().get();
    std::optional<Vec3> leave, arrive;
    if (paver && first) leave = paver->wayInto(first);
    if (paver && selectedObject && Kind == RoadKind::Curve && through.size() >= 3)
        if (const auto into = paver->wayInto(selectedObject.get())) arrive = -*into;
    const std::vector<Vec3> line = centreLine(Kind, through, leave, arrive).points;
    const eng::Vec4 color = valid ? kPreviewColor : kRefusedColor;
    float carried = 0.0f; // distance along the line since the last dot
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec3 a = line[i] + lift, b = line[i + 1] + lift;
        debugDraw().line(a, b, color);
        const float length = glm::length(b - a);
        for (float d = kDotSpacing - carried; d <= length; d += kDotSpacing)
            debugDraw().solidCube(a + (b - a) * (d / length), Vec3(kDotSize), color);
        carried = std::fmod(carried + length, kDotSpacing);
    }
}

bool ItemPlacer::joinRoad() {
    roadNetwork->ApplyBuffer();
    RoadNode* road = currentPoint->get<RoadNode>();
    if (road && previousPoint) {
        try {
            road->AddConnection(*previousPoint, false);
        } catch (const std::invalid_argument&) {
            return false; // already joined: the road stays in progress from the same start
        }
    }
    roadNetwork->RaiseRoadModification(&object(), {previousPoint, currentPoint, {}, RoadKind::Straight});
    log().debug("Duplicate node blocked");
    startNewObject = true;
    roadPoints.clear();
    return true;
}

void ItemPlacer::joinCurve() {
    roadNetwork->ApplyBuffer();
    for (std::size_t i = 1; i < roadPoints.size(); ++i)
        if (RoadNode* road = roadPoints[i] ? roadPoints[i]->get<RoadNode>() : nullptr)
            if (roadPoints[i - 1] && !road->leadsTo(*roadPoints[i - 1])) road->AddConnection(*roadPoints[i - 1], false);
    roadNetwork->RaiseRoadModification(&object(), {roadPoints.front(), roadPoints.back(), roadPoints, RoadKind::Curve});
    startNewObject = true;
    roadPoints.clear();
}

void ItemPlacer::click(Vec3 at) {
    // A curve cannot come back to its own nodes or repeat a join.
    if (Kind == RoadKind::Curve && !startNewObject && selectedObject.get() != previousPoint.get() &&
        !canGoTo(selectedObject.get()))
        return;
    eng::GameObject* node = selectedObject ? selectedObject.get() : roadNetwork->CreateBufferedNode(at);
    if (!node) return;
    currentPoint = node;
    if (startNewObject) {
        startNewObject = false;
        previousPoint = currentPoint;
        roadPoints.assign(1, currentPoint);
        return;
    }
    if (currentPoint.get() == previousPoint.get()) return; // the last node clicked again: nothing
    if (Kind == RoadKind::Curve) {
        roadPoints.push_back(currentPoint);
        if (static_cast<int>(roadPoints.size()) >= NodesPerRoad(Kind)) joinCurve();
    } else if (!joinRoad()) {
        return;
    }
    previousPoint = currentPoint;
}

void ItemPlacer::update() {
    selectedObject = nullptr;
    validPlacement = false;
    const eng::Camera* camera = eng::activeCamera(scene());
    if (!camera || !roadNetwork) return;
    const eng::Ray ray = eng::screenPointToRay(*camera, input().mousePosition(), engine().screen());
    const Aim a = aim(ray);
    // The secondary button first: a second finger cancels, whatever the first one does.
    if (input().mouseButtonDown(1)) {
        cancelInput();
        return;
    }
    if (a.looked && !startNewObject) drawPreview(a.position);
    if (a.looked && a.found && input().mouseButtonDown(0) && !input().mouseButton(1)) click(a.position);
}

} // namespace game::roads
