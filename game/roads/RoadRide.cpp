#include "game/roads/RoadRide.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxVolume.h"
#include "game/common/RefActions.h"
#include "game/levels/MoveMent.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadPaver.h"

namespace game::roads {

using eng::Vec3;

namespace {
/// The deck reaches this far behind the start, metres; the end wall stands this far past
/// the end of the road and is this deep.
constexpr float kDeckBehind = 5.0f;
constexpr float kWallGap = 1.0f;
constexpr float kWallDepth = 8.0f;
/// Below the deck by this much, or this far past its edge (the rider's box is 1 m wide),
/// the rider has left the road for good, metres.
constexpr float kOffTheDeck = 1.0f;
constexpr float kPastTheEdge = 0.5f;
/// The end counts as reached this close to it, metres (the rider's nose touches the wall).
constexpr float kEndReach = 3.0f;

std::string metres(float m) { return std::to_string(static_cast<int>(std::lround(m))) + " m"; }
} // namespace

float RoadRide::along() const { return rider ? rider->object().transform().position().z : 0.0f; }

float RoadRide::offset() const { return rider ? rider->object().transform().position().x : 0.0f; }

float RoadRide::driftAhead(float ahead) const {
    if (!rider || route_.empty()) return 0.0f;
    const float push = kDriftPerTurn * rider->speed * rider->speed * route_.turnAt(along() + ahead);
    return -std::clamp(push, -kMostDrift, kMostDrift); // a right turn pushes to the left
}

void RoadRide::start() {
    const RoadNetwork* network = paver ? paver->object().get<RoadNetwork>() : nullptr;
    if (paver) {
        const eng::GameObject* first = network && !network->nodes.empty() ? network->nodes.front().get() : nullptr;
        route_ = RoadRoute(paver->roads(), first);
        for (const eng::ObjectRef& j : paver->junctions())
            if (j) junctions_.push_back(j->transform().position());
    }
    if (route_.empty()) {
        finish("none");
        return;
    }
    buildDeck();
    countdown_ = CountdownSeconds;
    if (rider && countdown_ > 0.0f) rider->setEnabled(false); // holds still until it is over
    common::setText(status, countdown_ > 0.0f ? "GET READY" : "0 / " + metres(route_.length()));
}

void RoadRide::buildDeck() {
    const float length = route_.length();
    eng::GameObject& deck = scene().create("RideDeck");
    deck.transform().setPosition(Vec3(0.0f, -0.5f, 0.5f * (length - kDeckBehind)));
    deck.add<eng::BoxVolume>(Vec3(RoadWidth, 1.0f, length + kDeckBehind));
    eng::GameObject& wall = scene().create("RoadEnd");
    wall.setTag("gameover");
    wall.transform().setPosition(Vec3(0.0f, 2.0f, length + kWallGap + 0.5f * kWallDepth));
    wall.add<eng::BoxVolume>(Vec3(RoadWidth + 4.0f, 6.0f, kWallDepth));
}

void RoadRide::update() {
    if (over() || !rider || rider->isdead) return;
    if (waiting()) {
        countdown_ -= time().deltaTime;
        if (waiting()) return;
        rider->setEnabled(true);
        common::setText(status, "GO!  0 / " + metres(route_.length()));
    }
    rider->object().transform().translate(Vec3(driftAhead(0.0f) * time().deltaTime, 0.0f, 0.0f));
}

void RoadRide::lateUpdate() {
    if (over()) {
        waited_ += time().unscaledDeltaTime;
        if (waited_ < SecondsBeforeWorkshop) return;
        engine().time().timeScale = 1.0f; // a fall slowed the world down: the workshop runs at speed
        engine().loadScene(WorkshopScene);
        return;
    }
    if (!rider) return;
    const Vec3 p = rider->object().transform().position();
    const float s = p.z;
    const Vec3 world = route_.place(s, p.x, p.y);
    if (body) {
        const Vec3 f = route_.forwardAt(s);
        body->transform().setPositionAndRotation(world, glm::angleAxis(std::atan2(f.x, f.z), Vec3(0.0f, 1.0f, 0.0f)));
    }
    if (bikeModel && rider->TheModel) bikeModel->transform().setLocalRotation(rider->TheModel->transform().rotation());
    const float was = ridden_;
    ridden_ = std::max(ridden_, std::clamp(s, 0.0f, route_.length()));
    // A bike safely on its deck must be shown on the asphalt, at a junction as anywhere.
    const bool onDeck = std::abs(p.x) <= 0.5f * RoadWidth - 0.1f && p.y > -0.3f;
    if (onDeck && paver && !onPavement(world, paver->roads(), RoadWidth + 0.1f, junctions_, JunctionRadius))
        ++offPavement_;
    if (!waiting() && std::lround(was) != std::lround(ridden_))
        common::setText(status, metres(ridden_) + " / " + metres(route_.length()));
    const bool off = p.y < -kOffTheDeck || std::abs(p.x) > 0.5f * RoadWidth + kPastTheEdge;
    if (rider->isdead || off) finish(!off && s >= route_.length() - kEndReach ? "end" : "fall");
}

void RoadRide::finish(std::string how) {
    end_ = std::move(how);
    if (end_ == "none") common::setText(status, "NO ROAD TO RIDE - LAY A ROAD IN THE WORKSHOP FIRST");
    else if (end_ == "end") common::setText(status, "END OF THE ROAD - " + metres(ridden_));
    else common::setText(status, "OFF THE ROAD AFTER " + metres(ridden_) + " OF " + metres(route_.length()));
    common::show(endPanel, true);
    common::show(controls, false);
}

RideSummary summariseRide(const eng::Scene& scene) {
    RideSummary s;
    const eng::GameObject* o = scene.find("RoadRide");
    const RoadRide* ride = o ? o->get<RoadRide>() : nullptr;
    if (!ride) return s;
    s.riding = true;
    s.over = ride->over();
    s.laid = ride->paver ? ride->paver->laidLength() : 0.0f;
    s.ridden = ride->riddenMetres();
    s.end = ride->end();
    s.offPavement = ride->framesOffPavement();
    return s;
}

} // namespace game::roads
