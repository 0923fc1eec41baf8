#include "game/scenes/kit/Pickups.h"

#include "engine/components/Renderer.h"
#include "engine/physics/SphereVolume.h"
#include "game/endless/CoinScript.h"
#include "game/endless/LightDisc.h"
#include "game/models/Models.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::kit {

namespace {

using eng::Vec3;

void glowingPickup(eng::Scene& s, eng::GameObject& parent, const char* name, const char* tag, eng::MeshPtr mesh,
                   Vec3 pos, const Kit& kit) {
    eng::GameObject& o = taggedObject(s, name, parent, tag, pos);
    triggerSphere(o, 1.0f);
    o.add<eng::MeshHolder>().mesh = std::move(mesh);
    o.add<eng::Renderer>().material = kit.mats.glow;
}

} // namespace

void addPickup(eng::Scene& s, eng::GameObject& parent, Pickup pickup, Vec3 pos, const Kit& kit) {
    switch (pickup) {
    case Pickup::Disc: {
        // The spin goes on the model: turning the pickup's own object would move its volume.
        eng::GameObject& d = taggedObject(s, "Disc", parent, "disc", pos);
        triggerSphere(d, 1.0f);
        meshObject(s, "DiscModel", &d, models::disc(), kit.mats.glow).add<LightDisc>().speed = 4.0f;
        break;
    }
    case Pickup::Speed: glowingPickup(s, parent, "SpeedPickup", "speed", models::speedPickup(), pos, kit); break;
    case Pickup::Magnet: glowingPickup(s, parent, "MagnetPickup", "magnet", models::magnetPickup(), pos, kit); break;
    }
}

eng::GameObject& addCoin(eng::Scene& s, eng::GameObject& parent, Vec3 pos, const Kit& kit) {
    // The coin's origin stands on the road under it and the coin floats at pos.y: the
    // magnet draws the origin to the rider's (on the road), and the sphere stays clear of
    // the floor on the way.
    eng::GameObject& c = taggedObject(s, "Coin", parent, "coin", {pos.x, 0.0f, pos.z});
    c.add<eng::SphereVolume>(kCoinRadius, Vec3(0.0f, pos.y, 0.0f)).setTrigger(true);
    meshObject(s, "CoinModel", &c, models::coin(), kit.mats.glow, {0.0f, pos.y, 0.0f});
    c.add<CoinScript>().MoveSpeed = kCoinMagnetSpeed;
    return c;
}

eng::GameObject& addTelePickup(eng::Scene& s, eng::GameObject& parent, Vec3 pos, const Kit& kit) {
    eng::GameObject& o = taggedObject(s, "TelePortal", parent, "tele", pos);
    triggerSphere(o, 1.2f);
    meshObject(s, "PortalModel", &o, models::telePickup(), kit.mats.glow, Vec3(0.0f), Vec3(0.0f), Vec3(1.6f));
    return o;
}

eng::GameObject& addTeleTarget(eng::Scene& s, eng::GameObject& parent, Vec3 pos, const Kit& kit) {
    eng::GameObject& o = taggedObject(s, "TeleGate", parent, "finaltele", pos);
    o.add<eng::MeshHolder>().mesh = models::teleGate();
    o.add<eng::Renderer>().material = kit.mats.glow;
    return o;
}

} // namespace game::scenes::kit
