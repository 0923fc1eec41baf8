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

bool RoadPaver::paved(const eng::GameObject* a, const eng::GameObject* b) const {
    return std::any_of(pairs_.begin(), pairs_.end(), [a, b](const auto& p) {
        return (p.first.get() == a && p.second.get() == b) || (p.first.get() == b && p.second.get() == a);
    });
}

void RoadPaver::pave(const RoadModificationArgs& e) {
    if (!e.start || !e.end || e.start == e.end || paved(e.start.get(), e.end.get())) return;
    pairs_.emplace_back(e.start, e.end);
    const eng::Vec3 a = e.start->transform().position(), b = e.end->transform().position();
    eng::GameObject& strip = scene().create("Road");
    eng::GameObject& middle = scene().create("RoadMiddle", &strip);
    middle.transform().setPosition(0.5f * (a + b));
    strip.add<eng::MeshHolder>();
    strip.add<eng::Renderer>();
    Line& line = strip.add<Line>();
    line.InputNodes = {e.start, &middle, e.end};
    line.LineResolution = Sections;
    line.CurveWidth = RoadWidth;
    line.RoadMaterial = RoadMaterial;
    strips_.emplace_back(&strip);
}

} // namespace game::roads
