#pragma once
// Lays asphalt on joined roads: on the road graph's object it listens for road
// modifications and, for each newly joined pair of nodes, builds a straight road strip
// (a Line through the start, a midpoint and the end, lifted by `Lift`) so that a road shows as a road, not
// only as debug lines. Each pair is paved once.
#include <utility>
#include <vector>

#include "engine/components/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game::roads {

struct RoadModificationArgs;

class RoadPaver : public eng::Behaviour {
public:
    /// Full width of a paved road, metres.
    float RoadWidth = 2.0f;
    /// Strip sections per road.
    int Sections = 1;
    /// Height of the asphalt above the nodes, metres (clear of small bumps between them).
    float Lift = 0.1f;
    eng::MaterialPtr RoadMaterial;

    void start() override;
    /// The strips laid so far, in order.
    [[nodiscard]] const std::vector<eng::ObjectRef>& strips() const { return strips_; }

private:
    void pave(const RoadModificationArgs& e);
    [[nodiscard]] bool paved(const eng::GameObject* a, const eng::GameObject* b) const;

    std::vector<std::pair<eng::ObjectRef, eng::ObjectRef>> pairs_;
    std::vector<eng::ObjectRef> strips_;
};

} // namespace game::roads
