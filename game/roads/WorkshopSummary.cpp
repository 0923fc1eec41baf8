/*
 * Gathers the counts of the road network, the paver beside it and the ride into one plain struct,
 * reading the scene afresh on each call and changing nothing in it.
 */
#include "game/roads/WorkshopSummary.h"

#include "engine/core/Scene.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadPaver.h"
#include "game/roads/RoadRide.h"

namespace game::roads {

WorkshopSummary summariseWorkshop(const eng::Scene& scene) {
    WorkshopSummary s;
    const eng::GameObject* holder = scene.find("RoadNetwork");
    const RoadNetwork* network = holder ? holder->get<RoadNetwork>() : nullptr;
    // Without a network the defaults go back at once, so the ride's figures stay unset too.
    if (!network) return s;
    s.hasNetwork = true;
    // Only set references count; an empty slot adds 0.
    for (const eng::ObjectRef& n : network->nodes) s.nodes += n ? 1 : 0;
    for (const eng::ObjectRef& n : network->nodeBuffer) s.buffered += n ? 1 : 0;
    if (const RoadPaver* paver = network->object().get<RoadPaver>()) {
        s.roads = static_cast<int>(paver->roads().size());
        s.laid = paver->laidLength();
    }
    const RideSummary ride = summariseRide(scene);
    s.riding = ride.riding;
    s.rideOver = ride.over;
    s.ridden = ride.ridden;
    s.end = ride.end;
    s.offPavement = ride.offPavement;
    return s;
}

} // namespace game::roads
