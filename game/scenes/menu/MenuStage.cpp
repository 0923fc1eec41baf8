// The menu's 3D stage: a podium under a bright sky with the bike carousel on it.
#include <memory>
#include <string>

#include "engine/components/Animator.h"
#include "engine/components/Camera.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/models/Models.h"
#include "game/scenes/menu/MenuParts.h"
#include "game/state/BikeTable.h"
#include "game/state/StoredKeys.h"

namespace game::scenes::menu {

namespace {

using eng::Vec3;
using eng::Vec4;

/// Top of the podium, where the shown bike stands.
constexpr float kPodiumTop = 0.36f;
/// The shown bike turns three quarters towards the camera, facing left.
constexpr float kShowYaw = -125.0f;
constexpr float kBikeScale = 1.35f;
constexpr float kSlideSeconds = 0.7f;
const Vec3 kCentre{0.0f, kPodiumTop, 0.0f};
/// Entry and exit points off screen to the right and left of the podium.
const Vec3 kEnter{10.0f, kPodiumTop, 1.5f};
const Vec3 kLeave{-13.0f, kPodiumTop, 1.5f};
/// The back wall: width and height in metres, and how far behind the podium it stands.
constexpr eng::Vec2 kWallSize{60.0f, 12.0f};
constexpr float kWallZ = 11.0f;
/// Bikes not in view wait below the ground.
const Vec3 kAway{0.0f, -60.0f, 0.0f};

// Gives every key the same yaw and, by default, the same scale, so a clip moves a bike without
// turning or resizing it.
eng::AnimationKey key(float t, Vec3 pos, float scale = kBikeScale) {
    return eng::AnimationKey{t, pos, Vec3(0.0f, kShowYaw, 0.0f), Vec3(scale)};
}

// The clip tracks and the bike objects both take their names from here; if the two differed, a
// track would not match its bike.
std::string bikeName(int b) { return "Bike" + std::to_string(b); }

/// A clip where `in` slides to the centre and `out` (or none, -1) slides away: in from the
/// right and out to the left going forward, the other way round going back.
eng::AnimationClip slideClip(int in, int out, bool back = false) {
    // Going back swaps the two ends, so the same key code below serves both directions.
    const Vec3 enter = back ? kLeave : kEnter, leave = back ? kEnter : kLeave;
    eng::AnimationClip clip;
    // The extra 0.05 s leaves room for the last key of the leaving bike: it reaches the exit at
    // 0.70 s and is put below the ground by 0.75 s.
    clip.length = kSlideSeconds + 0.05f;
    // Each clip has a track for each bike, including those that only wait. A clip that starts
    // while another is still sliding therefore places all of them, and no bike is left standing
    // halfway.
    for (int b = 0; b < kBikeCount; ++b) {
        eng::AnimationTrack track{bikeName(b), {}};
        // With slideClip(3, 2), bike 3 runs from x = 10 to 0, bike 2 from 0 to -13, and the others
        // stay at y = -60. With `out` = -1 the bike simply stands at the centre, which is the
        // start state.
        if (b == in && out >= 0) track.keys = {key(0.0f, enter), key(kSlideSeconds, kCentre)};
        else if (b == in) track.keys = {key(0.0f, kCentre)};
        else if (b == out)
            track.keys = {key(0.0f, kCentre), key(kSlideSeconds, leave), key(kSlideSeconds + 0.05f, kAway)};
        else track.keys = {key(0.0f, kAway)};
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

// Bike 0 goes by "8" and the others by their own number, so stepping on from bike 7 needs "8" to
// be on. Code that sets these bools must use the same names.
std::string positionBool(int b) { return b == 0 ? "8" : std::to_string(b); }

// Makes one object with its own mesh and material. A null `parent` puts it at the top level of the
// scene.
eng::GameObject& meshObject(eng::Scene& scene, std::string name, eng::GameObject* parent, eng::Mesh mesh, Vec4 color,
                            std::string texture = {}) {
    eng::GameObject& o = scene.create(std::move(name), parent);
    o.add<eng::MeshHolder>().mesh = std::make_shared<eng::Mesh>(std::move(mesh));
    auto material = eng::makeMaterial(color, std::move(texture));
    material->curved = false;
    o.add<eng::Renderer>().material = std::move(material);
    return o;
}

void buildBackdrop(eng::Scene& scene) {
    scene.renderSettings.skyColor = Vec3(0.42f, 0.70f, 1.0f);
    scene.renderSettings.fogColor = Vec3(0.42f, 0.70f, 1.0f);
    scene.renderSettings.ambientColor = Vec3(0.55f, 0.55f, 0.62f);
    scene.renderSettings.fogStart = 30.0f;
    scene.renderSettings.fogEnd = 90.0f;

    eng::GameObject& cam = scene.create("MenuCamera");
    cam.add<eng::Camera>().fieldOfView = 60.0f;
    cam.transform().setPosition(Vec3(-2.5f, 2.1f, -5.8f));
    cam.transform().lookAt(Vec3(-2.5f, 0.8f, 0.0f));

    eng::GameObject& sun = scene.create("Sun");
    sun.add<eng::Light>().intensity = 1.1f;
    sun.transform().setEulerAngles(Vec3(48.0f, 35.0f, 0.0f));

    auto& ground = meshObject(scene, "Ground", nullptr, eng::shapes::quad({120.0f, 120.0f}, Vec4(1.0f), {30.0f, 30.0f}),
                              Vec4(0.20f, 0.30f, 0.42f, 1.0f), "grid");
    ground.transform().setPosition(Vec3(0.0f, 0.0f, 20.0f));

    // A garage wall in the stripes of the track behind the podium, pylons either side. It
    // rises past the top of the view and reaches past its sides at every landscape shape
    // up to 20:9 (7 high, the sky showed as a bright strip along the top of the menu).
    auto& wall = meshObject(scene, "BackWall", nullptr, eng::shapes::box({kWallSize.x, kWallSize.y, 0.6f}),
                            Vec4(0.95f, 0.55f, 0.12f, 1.0f), "stripes");
    wall.transform().setPosition(Vec3(0.0f, kWallSize.y * 0.5f, kWallZ));
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; ++i) {
            auto& pylon = meshObject(scene, "Pylon", nullptr, eng::shapes::cone(0.35f, 0.9f, 10),
                                     Vec4(1.0f, 0.42f, 0.05f, 1.0f), "stripes");
            pylon.transform().setPosition(Vec3(side * (4.2f + 1.3f * i), 0.0f, 2.5f + 1.7f * i));
        }
        auto& tyres = meshObject(scene, "Tyres", nullptr, eng::shapes::cylinder(0.55f, 1.4f, 14),
                                 Vec4(0.12f, 0.12f, 0.14f, 1.0f));
        tyres.transform().setPosition(Vec3(side * 7.5f, 0.7f, 7.0f));
    }
}

} // namespace

int firstShownBike(eng::Scene& scene) {
    const auto& store = scene.engine().store();
    const int selected = store.getInt(keys::kSelect);
    // The range check matters because the result is used to name states and to pick the bike at
    // the centre: a number outside the table would leave the podium empty.
    if (store.getInt(keys::kBegin) == 0 || selected < 0 || selected >= kBikeCount) return 1;
    return selected;
}

std::shared_ptr<const eng::AnimatorController> carouselController(int startBike) {
    auto c = std::make_shared<eng::AnimatorController>();
    // No transition leads back to this state; it only holds the first bike still until the first
    // step.
    c->initialState = "idle" + std::to_string(startBike);
    c->states[c->initialState] = slideClip(startBike, -1);
    // Adds two ways out of each bike, wrapping at the ends. For b = 7 the next is 0: trigger "70"
    // with bool "8" starts "bike0". For b = 0 the previous is (0 + 8 - 1) % 8 = 7: trigger "00"
    // with bool "7" starts "back7".
    for (int b = 0; b < kBikeCount; ++b) {
        const int next = (b + 1) % kBikeCount;
        c->states["bike" + std::to_string(next)] = slideClip(next, b);
        // Bike b leaves on its trigger once the next position's bool is on.
        c->transitions.push_back(eng::AnimatorTransition{"*", "bike" + std::to_string(next), std::to_string(b) + "0",
                                                         positionBool(next), true});
        // The shop's step back: the same trigger with the previous position's bool on.
        const int previous = (b + kBikeCount - 1) % kBikeCount;
        // Needs states of its own, since the same bike can arrive from either side: "bike3" sends
        // bike 2 away and "back3" sends bike 4 away. Both ways out of b share one trigger, so only
        // the bool tells them apart, and just one neighbour's bool may be on.
        c->states["back" + std::to_string(previous)] = slideClip(previous, b, true);
        c->transitions.push_back(eng::AnimatorTransition{"*", "back" + std::to_string(previous),
                                                         std::to_string(b) + "0", positionBool(previous), true});
    }
    return c;
}

eng::GameObject& buildStage(eng::Scene& scene, int startBike) {
    buildBackdrop(scene);
    eng::GameObject& shop = scene.create("Shop");
    meshObject(scene, "PodiumBase", &shop, eng::shapes::cylinder(2.0f, 0.2f, 24), Vec4(0.85f, 0.88f, 0.95f, 1.0f))
        .transform()
        .setLocalPosition(Vec3(0.0f, 0.1f, 0.0f));
    // The base fills 0 to 0.2 and this disc, 0.16 thick around 0.28, fills 0.2 to 0.36. Its top
    // has to equal kPodiumTop, or the bikes float or sink.
    auto& top =
        meshObject(scene, "PodiumTop", &shop, eng::shapes::cylinder(1.7f, 0.16f, 24), Vec4(0.95f, 0.62f, 0.10f, 1.0f));
    top.transform().setLocalPosition(Vec3(0.0f, 0.28f, 0.0f));
    top.get<eng::Renderer>()->material->emission = 0.05f;

    for (int b = 0; b < kBikeCount; ++b) {
        eng::GameObject& bike = scene.create(bikeName(b), &shop);
        bike.add<eng::MeshHolder>().mesh = models::bike(b);
        auto material = eng::makeMaterial(Vec4(1.0f));
        material->curved = false;
        bike.add<eng::Renderer>().material = std::move(material);
        // The pose comes from the same key the start clip uses, so nothing jumps when the animator
        // first runs.
        const eng::AnimationKey k = key(0.0f, b == startBike ? kCentre : kAway);
        bike.transform().setLocalPosition(k.position);
        bike.transform().setLocalEulerAngles(k.euler);
        bike.transform().setLocalScale(k.scale);
    }
    auto& animator = shop.add<eng::Animator>();
    animator.controller = carouselController(startBike);
    // Marks the start bike's position as the current one, so the bools agree with the picture
    // before the first step.
    animator.setBool(positionBool(startBike), true);
    return shop;
}

Sounds buildSounds(eng::Scene& scene) {
    eng::GameObject& root = scene.create("Sounds");
    auto make = [&](const char* name, const char* clip) {
        auto& s = scene.create(name, &root).add<eng::AudioSource>();
        s.clip = clip;
        return &s;
    };
    // The order must follow the fields of Sounds: click, buy, powerUp. All three are the same
    // pointer type, so a swap would compile and play the wrong sound.
    return Sounds{make("MenuEffect", "click"), make("BuySound", "coin"), make("PowerUpSound", "powerup")};
}

} // namespace game::scenes::menu
