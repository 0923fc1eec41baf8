/*
 * Makes each poll either ride with held buttons or, on every twelfth laying poll, take one step of
 * road laying. A poll first settles a scene change, then last frame's pointer press, then ads, and
 * only then picks riding or laying by what the scene holds. Laying reads the placer and paver
 * afresh at each step, so the trail goes on from what was really placed.
 */
#include "game/autopilot/RoadAutopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/components/CameraView.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadPaver.h"
#include "game/levels/MoveMent.h"
#include "game/roads/RoadRide.h"

namespace game::autopilot {

using eng::Vec3;
using roads::RoadKind;

namespace {
constexpr std::uint64_t kFramesPerAction = 12;
/// The part of the ground the workshop camera sees well, metres.
constexpr float kMinX = -22.0f, kMaxX = 22.0f, kMinZ = -10.0f, kMaxZ = 21.0f;
constexpr float kPi = 3.14159265f;
/// Steering: the offset (metres) past which it steers back, and how far ahead (seconds) it
/// reckons the push of a bend.
constexpr float kSteerBand = 0.25f;
constexpr float kLookAhead = 0.2f;
/// It holds a wheelie only where no bend is within this many metres.
constexpr float kWheelieClear = 45.0f;

// Null stands for a missing object as well as a missing component, so poll can tell the kind of
// scene by it.
template <class T>
T* behaviourOf(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.find(name);
    return o ? o->get<T>() : nullptr;
}
} // namespace

// A goal of 0 makes lay count a new one; heading_ is kept, so the trail wanders on from its last
// direction.
void RoadAutopilot::reset() {
    frames_ = 0;
    pressed_ = -1;
    goal_ = 0;
    cancelNext_ = false;
    rode_ = false;
    releaseAll();
}

void RoadAutopilot::releaseAll() {
    left_.release();
    right_.release();
    wheelie_.release();
}

void RoadAutopilot::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    if (session_.enter(scene)) reset();
    if (!scene) return;
    // Done before the ad check, so that a click is not held down for as long as an ad is up.
    if (pressed_ >= 0) {
        engine.input().setMouseButton(pressed_, false);
        pressed_ = -1;
    }
    if (session_.waitOutAd(*scene, engine.time().unscaledDeltaTime)) {
        releaseAll();
        return;
    }
    if (const auto* onRoads = behaviourOf<roads::RoadRide>(*scene, "RoadRide")) {
        ride(*scene, *onRoads);
        return;
    }
    auto* placer = behaviourOf<roads::ItemPlacer>(*scene, "ItemPlacer");
    const auto* paver = behaviourOf<roads::RoadPaver>(*scene, "RoadNetwork");
    if (!placer || !paver) return;
    if (++frames_ % kFramesPerAction == 0) lay(engine, *scene, *placer, *paver);
}

Vec3 RoadAutopilot::trailEnd(const roads::ItemPlacer& placer, const roads::RoadPaver& paver) const {
    if (!placer.startNewObject && placer.previousPoint) return placer.previousPoint->transform().position();
    if (!paver.roads().empty())
        if (const eng::GameObject* last = paver.roads().back().nodes.back().get()) return last->transform().position();
    return {-14.0f, 0.0f, -6.0f};
}

// The heading is measured from +z, hence sine for x and atan2(x, z). From (10, 15) at heading 0 a
// step of 10 would reach z = 25, past 21; atan2(-10, -10) turns it to about -2.36 radians, and
// before the random part the point is about (2.9, 7.9). The clamp also covers a trail that starts
// outside the bounds.
Vec3 RoadAutopilot::nextPoint(eng::Engine& engine, Vec3 from) {
    eng::Random& random = engine.random();
    heading_ += random.range(-55.0f, 55.0f) * kPi / 180.0f;
    const float step = random.range(7.0f, 13.0f);
    Vec3 to = from + step * Vec3(std::sin(heading_), 0.0f, std::cos(heading_));
    if (to.x < kMinX || to.x > kMaxX || to.z < kMinZ || to.z > kMaxZ) {
        // Turn back towards the middle of the ground, a little to one side.
        heading_ = std::atan2(-from.x, 5.0f - from.z) + random.range(-0.4f, 0.4f);
        to = from + step * Vec3(std::sin(heading_), 0.0f, std::cos(heading_));
    }
    to.x = std::clamp(to.x, kMinX, kMaxX);
    to.z = std::clamp(to.z, kMinZ, kMaxZ);
    return to;
}

void RoadAutopilot::lay(eng::Engine& engine, eng::Scene& scene, roads::ItemPlacer& placer,
                        const roads::RoadPaver& paver) {
    eng::Random& random = engine.random();
    // Counted at the first action, once the kept roads are laid again.
    if (goal_ == 0) goal_ = static_cast<int>(paver.roads().size()) + random.range(30, 36);
    // Tested only between roads, so a road in progress is finished first. rode_ stays false until
    // the tap succeeds, so RIDE is tried again at each action.
    if (placer.startNewObject && static_cast<int>(paver.roads().size()) >= goal_) {
        if (!rode_) rode_ = tap(scene, "RideButton");
        return;
    }
    if (cancelNext_) {
        cancelNext_ = false;
        click(engine, scene, trailEnd(placer, paver), 1);
        return;
    }
    if (placer.startNewObject) {
        const RoadKind kind = random.range(0, 2) == 1 ? RoadKind::Curve : RoadKind::Straight;
        if (kind != placer.Kind) placer.SetMode(kind == RoadKind::Curve ? "Curved!" : "Straight!");
        click(engine, scene, trailEnd(placer, paver), 0);
        cancelNext_ = random.range(0, 6) == 0;
        return;
    }
    const Vec3 from = trailEnd(placer, paver);
    Vec3 to = nextPoint(engine, from);
    // The points already placed plus this click: for a kind of 3 nodes, 2 placed points make this
    // the last.
    const bool lastClick =
        static_cast<int>(placer.roadPoints.size()) + 1 >= roads::ItemPlacer::NodesPerRoad(placer.Kind);
    if (lastClick && random.range(0, 10) == 0) { // close a loop onto a nearby earlier node
        const auto* network = scene.find("RoadNetwork")->get<roads::RoadNetwork>();
        // Takes the first node that fits, in network order, not the nearest; if none does, the
        // wandering point stands.
        for (const eng::ObjectRef& n : network->nodes) {
            if (!n || n.get() == placer.previousPoint.get()) continue;
            const Vec3 p = n->transform().position();
            const float d = glm::length(p - from);
            if (d > 5.0f && d < 14.0f && roads::RoadNetwork::IsValidConnection(placer.previousPoint.get(), n.get())) {
                to = p;
                break;
            }
        }
    }
    click(engine, scene, to, 0);
}

// Without an active camera nothing is pressed. Otherwise pressed_ remembers the button, so that
// the next poll can let it go.
void RoadAutopilot::click(eng::Engine& engine, eng::Scene& scene, Vec3 target, int button) {
    const eng::Camera* camera = eng::activeCamera(scene);
    if (!camera) return;
    eng::Input& in = engine.input();
    in.setMousePosition(eng::Vec2(eng::worldToScreenPoint(*camera, target, engine.screen())));
    in.setMouseButton(button, true);
    pressed_ = button;
}

void RoadAutopilot::ride(eng::Scene& scene, const roads::RoadRide& ride) {
    if (ride.over() || ride.waiting() || !ride.rider || ride.rider->isdead) {
        releaseAll();
        return;
    }
    const float speed = ride.rider->speed;
    // A positive result steers left. With an offset of 0.1 and a drift of 1.0, 0.1 + 1.0 * 0.2 =
    // 0.3 is past the 0.25 band, so left is held before the offset alone would ask for it.
    const float ahead = ride.offset() + ride.driftAhead(speed * kLookAhead) * kLookAhead;
    left_.set(scene, ahead > kSteerBand);
    right_.set(scene, ahead < -kSteerBand);
    bool clear = true;
    // Samples the route every 3 m from the rider to 45 m ahead and stops at the first bend.
    for (float m = 0.0f; m <= kWheelieClear && clear; m += 3.0f)
        clear = std::abs(ride.route().turnAt(ride.riddenMetres() + m)) < 0.02f;
    // This limit is wider than the steering band, so a small correction does not drop the wheelie.
    wheelie_.set(scene, clear && std::abs(ride.offset()) < 0.5f);
}

} // namespace game::autopilot
