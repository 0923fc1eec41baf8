#include "game/scenes/arena/ArenaOpponents.h"

#include <array>
#include <string>

#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/physics/BoxVolume.h"
#include "game/duel/EnemyAi.h"
#include "game/duel/TheTrail.h"
#include "game/duel/the.h"
#include "game/models/Models.h"
#include "game/scenes/arena/ArenaColors.h"
#include "game/scenes/arena/ArenaLayout.h"
#include "game/scenes/arena/ArenaMarks.h"
#include "game/scenes/arena/ArenaPieces.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::arena {

namespace {

using eng::Vec3;
using eng::Vec4;

/// One opponent's look: its bike, its trail's colour and its mark.
struct Rival {
    int bike;
    Vec4 trail;
    models::RiderMark mark;
};
/// The beacon: the rival's mark this high over it, and the beam above it.
constexpr float kBeaconHeight = 3.6f;
constexpr float kBeaconTop = 0.7f; ///< how far the mark reaches over its centre
constexpr float kBeamHeight = 9.0f;

constexpr std::array<Rival, 4> kRivals{{
    {0, glowing(kRivalShown[0]), kRivalMarks[0]},
    {2, glowing(kRivalShown[1]), kRivalMarks[1]},
    {5, glowing(kRivalShown[2]), kRivalMarks[2]},
    {7, glowing(kRivalShown[3]), kRivalMarks[3]},
}};

/// A glowing mark over a rival and a thin beam of light up from it, in its colour, so a
/// rider across the floor (or behind a block) is found at a glance, and known by its shape.
eng::Mesh beaconMesh(Vec4 color, models::RiderMark mark) {
    eng::Mesh m = *models::markBeacon(mark, eng::Vec4(glm::vec3(color) * 1.3f, 1.0f));
    m.append(eng::shapes::cylinder(0.07f, kBeamHeight, 6, eng::Vec4(glm::vec3(color) * 0.8f, 1.0f)),
             glm::translate(eng::Mat4(1.0f), Vec3(0.0f, kBeaconTop + kBeamHeight * 0.5f, 0.0f)));
    return m;
}

void rivalBody(eng::Scene& s, eng::GameObject& o, const Rival& r, const kit::Kit& kit) {
    eng::GameObject& bike = kit::meshObject(s, "Bike", &o, models::bike(r.bike), kit.mats.solid);
    kit::meshObject(s, "RiderFigure", &bike, models::rider(), kit.mats.solid, models::riderMount(r.bike));
    // The underglow and the beacon over it glow alike: one mesh, one draw call.
    eng::Mesh glow = underglow(r.trail, r.mark);
    glow.append(beaconMesh(r.trail, r.mark), glm::translate(eng::Mat4(1.0f), Vec3(0.0f, kBeaconHeight, 0.0f)));
    kit::meshObject(s, "Glow", &o, std::make_shared<eng::Mesh>(std::move(glow)), kit.mats.glow);
}

eng::Prefab rivalTemplate(const kit::KitPtr& kit, std::size_t index, const std::vector<eng::ObjectRef>& waypoints) {
    const Rival rival = kRivals[index];
    const eng::Prefab segment = segmentTemplate(*kit, rival.trail, rival.mark, true);
    return eng::makePrefab("Opponent", [kit, rival, segment, waypoints, index](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& o = s.create("Opponent" + std::to_string(index));
        o.setTag("Enemy");
        auto& agent = o.add<eng::NavAgent>();
        agent.speed = kOpponentSpeed;
        agent.acceleration = 30.0f;
        agent.radius = 0.8f;
        agent.updateRotation = false; // EnemyAi faces its destination itself
        auto& body = o.add<eng::BoxVolume>(Vec3(1.2f, 1.4f, 2.2f), Vec3(0.0f, 0.7f, 0.0f));
        body.setTrigger(true);
        body.setLayer(kRivalLayer);
        o.add<EnemyAi>().points = waypoints;
        rivalBody(s, o, rival, *kit);
        eng::GameObject& trailAt = s.create("Trail", &o);
        trailAt.transform().setLocalPosition({0.0f, kSegmentSize.y * 0.5f, -2.6f}); // clear of its own volume
        auto& trail = trailAt.add<TheTrail>();
        trail.tailPrefab = segment;
        trail.TheHolder = &o;
        trail.isenemy = true;
        return o;
    });
}

} // namespace

// Floor and blocks go in through their volumes, so a block without one would not be cut out of the
// walkable area. A failed build is logged and the scene goes on loading.
void buildNavMesh(eng::Scene& scene, const eng::GameObject& floor, const std::vector<eng::GameObject*>& blocks) {
    eng::NavGeometry g;
    g.addVolumesOf(floor, eng::NavSurface::Walkable);
    g.addVolumesOf(blocks, eng::NavSurface::Obstacle);
    if (!scene.navigation().build(g))
        scene.engine().log().write("arena: no navigation mesh (" + scene.navigation().error() +
                                   "); opponents stand still");
}

void addOpponents(eng::Scene& scene, const kit::Kit& kit, const std::vector<eng::ObjectRef>& waypoints) {
    auto shared = std::make_shared<kit::Kit>(kit);
    eng::GameObject& o = scene.create("OpponentChooser");
    o.transform().setPosition(kChooserAt);
    auto& chooser = o.add<the>();
    for (std::size_t i = 0; i < kRivals.size(); ++i) chooser.enemy.push_back(rivalTemplate(shared, i, waypoints));
}

} // namespace game::scenes::arena
