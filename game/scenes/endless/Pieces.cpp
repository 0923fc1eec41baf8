/*
 * Turns layout items and prefab templates into scene objects for the endless track. addItem picks
 * a small builder by the item's piece, and each builder hangs an object under the tile with its
 * tag, volume, models and, where needed, a behaviour script. The train and the circling crate are
 * instead prefabs, whose lambdas build a new object in the scene they are given. A Spinner item
 * joins the two ways: it places a BoxSpawner that is handed the kit's movingBox prefab, so that
 * prefab must be set in the kit before such an item is added. The chaser is built straight into
 * the scene, without a parent.
 */
#include "game/scenes/endless/Pieces.h"

#include <numbers>

#include "engine/components/ParticleEffect.h"
#include "engine/components/Shapes.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/SphereVolume.h"
#include "game/endless/BoxSpawner.h"
#include "game/endless/BoxesScript.h"
#include "game/endless/EnemyMove.h"
#include "game/endless/MovingBox.h"
#include "game/endless/SpeedBurstController.h"
#include "game/endless/train.h"
#include "game/models/Models.h"
#include "game/scenes/kit/Cosmetics.h"
#include "game/scenes/kit/Pickups.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::endless {

namespace {

using eng::Vec3;
using eng::Vec4;

// Moves a finished mesh behind a shared pointer, so many objects can draw the same geometry.
eng::MeshPtr share(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

/// The kit's pickup for a tile's pickup piece.
kit::Pickup pickupOf(Piece piece) {
    // Disc has no case of its own and takes the default. So would any piece that is not a pickup,
    // so callers filter first, as addItem does.
    switch (piece) {
    case Piece::Speed: return kit::Pickup::Speed;
    case Piece::Magnet: return kit::Pickup::Magnet;
    default: return kit::Pickup::Disc;
    }
}

// The volume is raised by half its height, so its underside lies at the object's origin: a height
// of 1.4 puts the centre at 0.7 and spans 0 to 1.4.
void solidBox(eng::GameObject& o, Vec3 size) { o.add<eng::BoxVolume>(size, Vec3(0.0f, size.y * 0.5f, 0.0f)); }

void barrier(eng::Scene& s, eng::GameObject& parent, Vec3 pos, float width, const TrackKit& kit) {
    eng::GameObject& o = kit::taggedObject(s, "Barrier", parent, "obstacle", pos);
    solidBox(o, {width, 1.4f, 1.0f});
    // The model counts as 4 wide and is stretched only in x to match the volume: a width of 10
    // gives a scale of 2.5.
    kit::meshObject(s, "BarrierModel", &o, models::barrier(), kit.mats.solid, Vec3(0.0f), Vec3(0.0f),
                    Vec3(width / 4.0f, 1.0f, 1.0f));
}

void crates(eng::Scene& s, eng::GameObject& parent, Vec3 pos, const TrackKit& kit) {
    eng::GameObject& o = kit::taggedObject(s, "Crates", parent, "obstacle", pos);
    // With the 0.85 scale a crate is 2.125 across, so the pair is 4.25 wide and leaves about 0.9
    // on each side of a 6-wide lane. Size and model scale share kCrateScale, so volume and picture
    // change together.
    const float size = 2.5f * kCrateScale;
    solidBox(o, {2.0f * size, size, size});
    o.add<BoxesScript>();
    for (float dx : {-0.5f * size, 0.5f * size})
        kit::meshObject(s, "Crate", &o, models::crate(), kit.mats.solid, {dx, 0, 0}, Vec3(0.0f), Vec3(kCrateScale));
}

void burningBarricade(eng::Scene& s, eng::GameObject& parent, Vec3 pos, const TrackKit& kit) {
    eng::GameObject& o = kit::taggedObject(s, "Fire", parent, "obstacle", pos);
    solidBox(o, {4.0f, 1.4f, 1.0f});
    o.add<BoxesScript>();
    // The trigger is separate from the solid box and larger than it, so the rider can overlap it
    // without having hit the barricade.
    kit::triggerSphere(o, 3.0f);
    kit::meshObject(s, "Barricade", &o, models::barrier(), kit.mats.solid);
    eng::GameObject& flames = kit::meshObject(s, "Flames", &o, models::fire(), kit.mats.glow, {0, 1.4f, 0});
    auto& fx = flames.add<eng::ParticleEffect>();
    fx.kind = eng::ParticleEffect::Kind::Flame;
    fx.continuous = true;
    fx.count = 30;
    fx.color = Vec4(1.0f, 0.45f, 0.05f, 1.0f);
    fx.play();
    // The controller gets the flames object, not the whole barricade, so what it does to TheFire
    // leaves the solid volume and the barrier model alone.
    o.add<SpeedBurstController>().TheFire = &flames;
}

void tollArm(eng::Scene& s, eng::GameObject& parent, Vec3 pos, const TrackKit& kit) {
    // The tag is "gameover" where the other fixed hazards use "obstacle", so code that reads tags
    // can tell the two apart.
    eng::GameObject& o = kit::taggedObject(s, "Gate", parent, "gameover", pos);
    // The volume runs from the road up to 1.6, so the gap drawn under the arm is closed to the
    // rider as well.
    solidBox(o, {kGateWidth, 1.6f, 0.6f});
    // The three meshes are built on the first call and shared by every later gate. That works
    // because their sizes and colours are constants; anything that varies per gate would have to
    // leave the static meshes.
    static const eng::MeshPtr post = share(eng::shapes::box({0.4f, 1.7f, 0.4f}, Vec4(0.2f, 0.2f, 0.22f, 1)));
    static const eng::MeshPtr arm = share(eng::shapes::box({kGateWidth, 0.35f, 0.3f}));
    static const eng::MeshPtr lamp = share(eng::shapes::sphere(0.22f, 5, 8, Vec4(2.0f, 0.15f, 0.1f, 1)));
    const float half = kGateWidth * 0.5f;
    for (float dx : {-half, half}) kit::meshObject(s, "Post", &o, post, kit.mats.solid, {dx, 0.85f, 0});
    kit::meshObject(s, "Arm", &o, arm, kit.mats.stripes, {0, 1.15f, 0});
    for (float dx : {-half, half}) kit::meshObject(s, "Lamp", &o, lamp, kit.mats.glow, {dx, 1.85f, 0});
}

void spinner(eng::Scene& s, eng::GameObject& parent, Vec3 centre, const TrackKit& kit) {
    // The crate starts on the left of the circle heading +z and turns right about the centre.
    eng::GameObject& o = s.create("Spinner", &parent);
    // The spawner sits one radius to the left of the centre, as the crate circles a point to its
    // right. For a centre at x = 3 it stands at x = 1.8.
    o.transform().setLocalPosition(centre - Vec3(kSpinnerRadius, 0, 0));
    auto& spawner = o.add<BoxSpawner>();
    spawner.MovingBox = kit.movingBox;
    spawner.ReleaseRate = 1.0e9f; // one crate per tile copy: nothing removes moving boxes
    static const eng::MeshPtr pad = share(eng::shapes::cylinder(kSpinnerRadius + 1.6f, 0.04f, 20));
    // Moving the pad back by the radius undoes the spawner's offset and centres it on the circle.
    // Its radius of 2.8 covers the 1.2 circle plus 1.6 for the crate's own extent.
    kit::meshObject(s, "SpinPad", &o, pad, kit.mats.stripes, {kSpinnerRadius, 0.02f, 0});
}

} // namespace

// The item's lane indexes kLaneX directly, so it must be a valid lane number. The item's z is
// local to the parent tile.
void addItem(eng::Scene& s, eng::GameObject& parent, const Item& it, const TrackKit& kit) {
    const float x = kLaneX[it.lane];
    switch (it.piece) {
    case Piece::Barrier: barrier(s, parent, {x, 0, it.z}, 4.0f, kit); break;
    case Piece::Wall: {
        // The wall is cut off at the last lane, index 3: lane 2 with 3 lanes ends at lane 3 and
        // covers two.
        const int last = std::min(it.lane + it.lanes - 1, 3);
        // The centre is the midpoint of the first and last lanes. The width is 6 per lane less 2,
        // leaving 1 free at either end: two lanes give 10, and one lane gives 4, the same as a
        // plain Barrier.
        barrier(s, parent, {(x + kLaneX[last]) * 0.5f, 0, it.z}, 6.0f * static_cast<float>(last - it.lane + 1) - 2.0f,
                kit);
        break;
    }
    case Piece::Crates: crates(s, parent, {x, 0, it.z}, kit); break;
    case Piece::Fire: burningBarricade(s, parent, {x, 0, it.z}, kit); break;
    case Piece::Gate: tollArm(s, parent, {x, 0, it.z}, kit); break;
    case Piece::Spinner: spinner(s, parent, {x, 0, it.z}, kit); break;
    case Piece::Disc:
    case Piece::Speed:
    case Piece::Magnet: kit::addPickup(s, parent, pickupOf(it.piece), {x, 1.0f, it.z}, kit); break;
    case Piece::CoinRun:
        // Five coins at 8 apart take up 32 of length: a run at z = 5 puts them at 5, 13, 21, 29
        // and 37.
        for (int i = 0; i < 5; ++i) kit::addCoin(s, parent, {x, 1.0f, it.z + 8.0f * static_cast<float>(i)}, kit);
        break;
    }
}

eng::Prefab trainTemplate(const TrackKitPtr& kit) {
    // The lambda holds the shared kit pointer, so the materials stay alive as long as the prefab
    // can still build trains.
    return eng::makePrefab("Train", [kit](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& o = s.create("Train");
        o.setTag("obstacle");
        // The box is 3.8 high with its centre at 2.05, so it starts 0.15 above the road. Its
        // length of 37 is two cars of 18.5, which is why their centres lie at -9.25 and 9.25.
        o.add<eng::BoxVolume>(Vec3(3.2f, 3.8f, 37.0f), Vec3(0.0f, 1.9f + kClearOfFloor, 0.0f));
        o.add<train>();
        // The cars face the way the train runs: its own -z.
        for (float z : {-9.25f, 9.25f})
            kit::meshObject(s, "Car", &o, models::trainCar(), kit->mats.solid, {0, 0, z}, {0, 180, 0});
        return o;
    });
}

eng::Prefab movingBoxTemplate(const TrackKit& kit) {
    // The kit holds this template: capturing the kit itself would keep both alive for good.
    return eng::makePrefab("MovingBox", [solid = kit.mats.solid](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& o = s.create("MovingBox");
        o.setTag("obstacle");
        const float size = 2.5f * kCrateScale;
        o.add<eng::BoxVolume>(Vec3(size), Vec3(0.0f, size * 0.5f + kClearOfFloor, 0.0f));
        auto& box = o.add<MovingBox>();
        box.speed = kSpinnerSpeed;
        box.TheDirection = Vec3(0.0f, 0.0f, 1.0f);
        // Turn rate is speed over radius: 3.0 / 1.2 = 2.5 radians, or about 143 degrees, a second,
        // a full circle in about 2.5 seconds. Speed and turn must come from the same constants, or
        // the circle no longer has the radius that spinner places the crate and pad for.
        kit::addConstantTurn(o, Vec3(0.0f, kSpinnerSpeed / kSpinnerRadius * 180.0f / std::numbers::pi_v<float>, 0.0f));
        kit::meshObject(s, "Crate", &o, models::crate(), solid, Vec3(0.0f), Vec3(0.0f), Vec3(kCrateScale));
        return o;
    });
}

// The position is in world space, as the drone has no parent. The scene owns the object, and the
// returned reference lets the caller pass it on, for instance to buildRider.
eng::GameObject& addChaser(eng::Scene& s, Vec3 pos, const TrackKit& kit) {
    eng::GameObject& o = s.create("Chaser");
    o.setTag("Enemy");
    o.transform().setPosition(pos);
    // The drone flies at the rider's own height: its volume and model sit above that point.
    o.add<eng::SphereVolume>(1.2f, Vec3(0.0f, 1.2f + kClearOfFloor, 0.0f));
    o.add<EnemyMove>();
    kit::meshObject(s, "ChaserModel", &o, models::chaser(), kit.mats.solid, Vec3(0.0f, 1.3f, 0.0f), Vec3(0.0f),
                    Vec3(1.4f));
    auto& glow = o.add<eng::ParticleEffect>();
    glow.kind = eng::ParticleEffect::Kind::Smoke;
    glow.continuous = true;
    glow.count = 12;
    glow.color = Vec4(1.0f, 0.25f, 0.1f, 1.0f);
    glow.play();
    return o;
}

} // namespace game::scenes::endless
