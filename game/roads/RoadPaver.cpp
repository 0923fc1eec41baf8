/*
 * Turns each road modification into a strip object whose Line runs through three marker objects.
 * The subscription is made in start, so roads joined before that are not paved. Pairs already
 * paved are remembered, which makes repeated events harmless.
 */
#include "game/roads/RoadPaver.h"

#include <algorithm>

#include "engine/components/Renderer.h"
#include "engine/core/Scene.h"
#include "game/roads/Line.h"
#include "game/roads/RoadNetwork.h"

namespace game::roads {

void RoadPaver::start() {
    auto* network = object().get<RoadNetwork>();
    if (!network) return;
    network->SubscribeRoadModification([this](eng::GameObject*, const RoadModificationArgs& e) { pave(e); });
}

// Matches the pair in either order, so a road reported from B to A does not get a second strip
// over A to B.
bool RoadPaver::paved(const eng::GameObject* a, const eng::GameObject* b) const {
    return std::any_of(pairs_.begin(), pairs_.end(), [a, b](const auto& p) {
        return (p.first.get() == a && p.second.get() == b) || (p.first.get() == b && p.second.get() == a);
    });
}

void RoadPaver::pave(const RoadModificationArgs& e) {
    if (!e.start || !e.end || e.start == e.end || paved(e.start.get(), e.end.get())) return;
    pairs_.emplace_back(e.start, e.end);
    const eng::Vec3 lift(0.0f, Lift, 0.0f);
    const eng::Vec3 a = e.start->transform().position() + lift, b = e.end->transform().position() + lift;
    eng::GameObject& strip = scene().create("Road");
    auto marker = [&](const char* name, eng::Vec3 at) {
        eng::GameObject& m = scene().create(name, &strip);
        m.transform().setPosition(at);
        return eng::ObjectRef(&m);
    };
    strip.add<eng::MeshHolder>();
    strip.add<eng::Renderer>();
    Line& line = strip.add<Line>();
    // Nodes at (0, 0, 0) and (10, 2, 0) with a Lift of 0.1 put the middle marker at (5, 1.1, 0),
    // on the straight line between the lifted ends.
    line.InputNodes = {marker("RoadStart", a), marker("RoadMiddle", 0.5f * (a + b)), marker("RoadEnd", b)};
    line.LineResolution = Sections;
    line.CurveWidth = RoadWidth;
    line.RoadMaterial = RoadMaterial;
    strips_.emplace_back(&strip);
}

} // namespace game::roads
