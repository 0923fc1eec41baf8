/*
 * Builds a fixed endless-run scene in one pass: light, road and roadside, the rider's group, the
 * camera, the curve driver, then everything lying ahead. Each mesh goes through one helper that
 * makes the object, places it and attaches mesh and material. After that the scene runs by its
 * components: the rider is carried forward along z, the camera targets it, and the curve driver
 * holds the same materials the objects are drawn with. The road is finite, and no code here
 * recycles it or moves it along with the rider.
 */
#include "bench/RenderShowcase.h"

#include <vector>

#include "engine/components/Camera.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/cosmetics/CurvedControls.h"
#include "game/cameras/TheCam.h"
#include "game/cosmetics/TheRot.h"
#include "game/models/Models.h"

namespace bench {

namespace {

using eng::Vec3;
using eng::Vec4;
namespace models = game::models;

/// Rides the object forward at cruising speed.
struct Cruise : eng::Behaviour {
    // World units per second: at 60 frames per second a step is 32 / 60, about 0.53 units.
    float speed = 32.0f;
    void update() override { transform().translate(Vec3(0, 0, speed * time().deltaTime)); }
};

// The position and angles are local to the parent, or to the world when there is none. The
// returned reference lets the caller hang children or further components on the object.
eng::GameObject& meshObject(eng::Scene& s, const char* name, eng::MeshPtr mesh, eng::MaterialPtr mat, Vec3 pos,
                            eng::GameObject* parent = nullptr, Vec3 euler = Vec3(0.0f)) {
    eng::GameObject& o = s.create(name, parent);
    o.transform().setLocalPosition(pos);
    o.transform().setLocalEulerAngles(euler);
    o.add<eng::MeshHolder>().mesh = std::move(mesh);
    o.add<eng::Renderer>().material = std::move(mat);
    return o;
}

} // namespace

// The index picks both the bike mesh and the rider's mount on it, so the two stay matched; it is
// passed on here without a range check.
void buildShowcase(eng::Scene& s, int bikeIndex) {
    s.renderSettings.fogColor = Vec3(0.62f, 0.78f, 0.95f);
    // Sky and fog share one colour, so distant objects fade into the background instead of
    // standing out against it.
    s.renderSettings.skyColor = s.renderSettings.fogColor;
    s.renderSettings.fogStart = 120.0f;
    s.renderSettings.fogEnd = 520.0f;
    s.renderSettings.ambientColor = Vec3(0.5f, 0.52f, 0.6f);

    auto solid = eng::makeMaterial(Vec4(1.0f));
    auto glow = eng::makeMaterial(Vec4(1.0f));
    glow->lit = false;
    auto road = eng::makeMaterial(Vec4(1.0f), "road");
    auto ground = eng::makeMaterial(Vec4(1.0f), "sand");
    ground->textureScale = {40.0f, 40.0f};
    auto curbs = eng::makeMaterial(Vec4(1.0f), "stripes");
    curbs->textureScale = {1.0f, 25.0f};

    auto& sun = s.create("Sun");
    sun.add<eng::Light>();
    sun.transform().setEulerAngles({50, -30, 0});

    auto tileMesh = std::make_shared<eng::Mesh>(eng::shapes::quad({24, 50}));
    auto curbMesh = std::make_shared<eng::Mesh>(eng::shapes::box({0.6f, 0.4f, 50}));
    auto groundMesh = std::make_shared<eng::Mesh>(eng::shapes::quad({2000, 2000}));
    auto postMesh = std::make_shared<eng::Mesh>(eng::shapes::cylinder(0.12f, 2.4f, 6, {0.9f, 0.9f, 0.9f, 1}));
    meshObject(s, "Ground", groundMesh, ground, {0, -20, 600});
    // Tiles 50 long centred at 25, 75, ... 1175 cover z from 0 to 1200 without gaps. Starting at z
    // = 10 and 32 units per second, the rider reaches the end after about 37 s.
    for (int i = 0; i < 24; ++i) {
        const float z = 25.0f + 50.0f * static_cast<float>(i);
        meshObject(s, "Tile", tileMesh, road, {0, 0, z});
        meshObject(s, "Curb", curbMesh, curbs, {-12.3f, 0.2f, z});
        meshObject(s, "Curb", curbMesh, curbs, {12.3f, 0.2f, z});
    }
    for (int i = 0; i < 480; ++i)
        for (float x : {-13.0f, 13.0f}) meshObject(s, "Post", postMesh, solid, {x, 1.2f, 2.5f * static_cast<float>(i)});

    // The rider.
    auto& rider = s.create("Rider");
    rider.setTag("Player");
    rider.transform().setPosition({-3, 0, 10});
    rider.add<Cruise>();
    // Parented to the rider, as are the speed lines and the chaser, so moving that one object
    // carries them all.
    auto& bike = meshObject(s, "Bike", models::bike(bikeIndex), solid, Vec3(0.0f), &rider);
    meshObject(s, "RiderModel", models::rider(), solid, models::riderMount(bikeIndex), &bike);
    auto& lines = s.create("SpeedLines", &rider);
    auto& fx = lines.add<eng::ParticleEffect>();
    fx.kind = eng::ParticleEffect::Kind::SpeedLines;
    fx.continuous = true;
    fx.count = 60;
    fx.color = Vec4(1, 1, 1, 0.7f);
    fx.play();

    auto& cam = s.create("Camera");
    cam.add<eng::Camera>().fieldOfView = 60.0f;
    cam.transform().setEulerAngles({12, 0, 0});
    auto& follow = cam.add<game::TheCam>();
    follow.offset = Vec3(0, 3.2f, -7.5f);
    follow.Target = &rider;

    auto& curve = s.create("Curve").add<game::CurvedControls>();
    // Every material made above is listed; one added later must be added here too for the driver
    // to have it.
    curve.Mats = {solid, glow, road, ground, curbs};
    curve.waitRate = 4.0f;

    // What lies ahead: obstacles in rows, coin runs, pickups.
    const float lanes[4] = {-9, -3, 3, 9};
    for (int row = 0; row < 40; ++row) {
        const float z = 60.0f + 30.0f * static_cast<float>(row);
        const int kind = row % 5;
        const float obstacleLanes[3] = {-9, 3, 9}; // the rider's lane (-3) stays open
        const float x = obstacleLanes[row % 3];
        switch (kind) {
        case 0: meshObject(s, "Barrier", models::barrier(), solid, {x, 0, z}); break;
        case 1: meshObject(s, "Crate", models::crate(), solid, {x, 0, z}); break;
        case 2: meshObject(s, "Train", models::trainCar(), solid, {x, 0, z + 9}); break;
        case 3: meshObject(s, "Fire", models::fire(), glow, {x, 0, z}); break;
        // Row 4 has x = 3, but this barrier takes the next lane in the list, 9.
        default: meshObject(s, "Barrier", models::barrier(), solid, {obstacleLanes[(row + 1) % 3], 0, z}); break;
        }
        // When the coin lane picked equals x, the run moves to the rider's lane: row 6 picks
        // lanes[0] = -9, x is also -9, so its coins go to -3.
        const float coinX = lanes[(row * 3 + 2) % 4] == x ? -3.0f : lanes[(row * 3 + 2) % 4];
        for (int c = 0; c < 5; ++c) {
            auto& coin = meshObject(s, "Coin", models::coin(), glow, {coinX, 1.0f, z + 6.0f * static_cast<float>(c)});
            auto& spin = coin.add<game::TheRot>();
            spin.yspeed = 180.0f;
            spin.speed = 1.0f;
        }
    }
    meshObject(s, "Speed", models::speedPickup(), glow, {3, 1.2f, 35});
    meshObject(s, "Magnet", models::magnetPickup(), glow, {-9, 1.2f, 40});
    meshObject(s, "Tele", models::telePickup(), glow, {9, 1.2f, 45});
    meshObject(s, "Disc", models::disc(), glow, {3, 1.2f, 50});
    meshObject(s, "Gate", models::teleGate(), glow, {0, 0, 300});
    meshObject(s, "Chaser", models::chaser(), solid, {-6, 2.5f, 4}, &rider);
}

} // namespace bench
