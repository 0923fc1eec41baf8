/*
 * Builds the rider, its bikes, cameras, crash pieces and effects as scene objects with their
 * components already set. Pieces that appear later are created up front and switched off once
 * wired, so showing one is just a matter of activating it. Where such an object carries
 * PlayWhenShown, activation also starts its sound or particles. The helpers `sound`, `effect`,
 * `bikes` and `camera` do the common setup for the larger builders.
 */
#include "game/scenes/kit/RiderKit.h"

#include <string>

#include "engine/components/Camera.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/cameras/CameraClearance.h"
#include "game/interface/SoundCaptions.h"
#include "game/models/Models.h"
#include "game/scenes/kit/Cosmetics.h"
#include "game/scenes/kit/SceneFx.h"
#include "game/scenes/kit/SceneObjects.h"

namespace game::scenes::kit {

namespace {

using eng::Vec3;
using eng::Vec4;
using Kind = eng::ParticleEffect::Kind;

} // namespace

void applyLook(eng::Scene& scene, const kit::Palette& p) {
    eng::RenderSettings& r = scene.renderSettings;
    r.skyColor = p.sky;
    r.fogColor = p.fog;
    r.ambientColor = p.ambient;
    r.fog = true;
    r.fogStart = p.fogStart;
    r.fogEnd = p.fogEnd;
    // Each call creates another sun, while the settings above are just overwritten, so call this
    // once per scene.
    eng::GameObject& sun = scene.create("Sun");
    sun.transform().setEulerAngles(p.sunEuler);
    auto& light = sun.add<eng::Light>();
    light.color = p.sunColor;
    light.intensity = p.sunIntensity;
}

eng::GameObject& riderObject(eng::Scene& s, Vec3 start) {
    eng::GameObject& rider = s.create("Rider");
    rider.setTag("Player");
    rider.transform().setPosition(start);
    auto& mover = rider.add<eng::CharacterMover>();
    mover.shape = eng::CharacterMover::Shape::Box;
    mover.height = 1.3f;
    mover.radius = 0.5f;
    mover.center = {0.0f, 0.67f, 0.0f};
    // With the origin on the road at y = 0, this box runs from y = 0.05 to 1.25 (0.65 minus and
    // plus half of 1.2), which keeps it just clear of the surface.
    rider.add<eng::BoxVolume>(Vec3(1.0f, 1.2f, 2.0f), Vec3(0.0f, 0.65f, 0.0f));
    return rider;
}

eng::GameObject& crashCameraRig(eng::Scene& s, const Kit& kit, Vec3 start, eng::GameObject* second, CrashView view) {
    eng::GameObject& rig = s.create("CrashCamRig");
    rig.transform().setPosition(start);
    eng::GameObject& crashCam = camera(s, "CrashCamera", &rig, 1);
    // Local to the rig, so turning the rig about its upright axis swings the camera round a circle
    // of radius `back`: by default 9 behind the origin and 3.2 up.
    crashCam.transform().setLocalPosition({0.0f, view.height, -view.back});
    crashCam.transform().setLocalEulerAngles({view.pitch, 0.0f, 0.0f});
    crashCam.add<CameraClearance>(); // comes in short of a train or crate in its way
    // These bikes carry no rider figure: after a crash the rider is shown by the ragdoll from
    // crashObjects.
    kit::addCrashRig(rig, bikes(s, rig, kit, false), second);
    rig.setActive(false);
    return rig;
}

eng::AudioSource& sound(eng::GameObject& o, const char* clip, float volume, bool loop) {
    auto& a = o.add<eng::AudioSource>();
    a.clip = clip;
    a.volume = volume;
    a.loop = loop;
    // Looked up from the clip name; a caller wanting other words must set `caption` afterwards, as
    // riderEffects does.
    a.caption = captionForClip(clip);
    return a;
}

// Only configures the emitter; starting it is left to the caller or to a PlayWhenShown.
eng::ParticleEffect& effect(eng::GameObject& o, Kind kind, Vec4 color, int count, bool continuous) {
    auto& e = o.add<eng::ParticleEffect>();
    e.kind = kind;
    e.color = color;
    e.count = count;
    e.continuous = continuous;
    return e;
}

std::array<eng::GameObject*, kBikeCount> bikes(eng::Scene& s, eng::GameObject& parent, const Kit& kit, bool withRider) {
    std::array<eng::GameObject*, kBikeCount> out{};
    for (int i = 0; i < kBikeCount; ++i) {
        eng::GameObject& bike = meshObject(s, "Bike" + std::to_string(i), &parent, models::bike(i), kit.mats.solid);
        // The figure is a child of its bike, so it shows and hides with it; the mount offset is
        // chosen per bike model.
        if (withRider) meshObject(s, "RiderFigure", &bike, models::rider(), kit.mats.solid, models::riderMount(i));
        bike.setActive(false);
        out[static_cast<std::size_t>(i)] = &bike;
    }
    return out;
}

eng::GameObject& camera(eng::Scene& s, const char* name, eng::GameObject* parent, int depth) {
    eng::GameObject& o = s.create(name, parent);
    auto& cam = o.add<eng::Camera>();
    cam.fieldOfView = 62.0f;
    cam.farClip = 1400.0f;
    cam.depth = depth;
    return o;
}

eng::GameObject& crashObjects(eng::Scene& s, eng::GameObject& rider, const Kit& kit) {
    // One holder for everything: activating it reveals the ragdoll and explosion together, at
    // offsets from the rider, and PlayWhenShown then starts the sound and burst.
    eng::GameObject& holder = s.create("GameOverObjects", &rider);
    eng::GameObject& body =
        meshObject(s, "Ragdoll", &holder, models::ragdoll(), kit.mats.solid, {0.0f, 0.6f, 1.8f}, {0.0f, 35.0f, 70.0f});
    body.setTag("ragdoll");
    kit::addRagdoll(body);
    eng::GameObject& boom = s.create("Explosion", &holder);
    boom.transform().setLocalPosition({0.0f, 0.8f, 0.5f});
    auto& burst = effect(boom, Kind::Explosion, Vec4(1.0f, 0.5f, 0.1f, 1.0f), 60, false);
    auto& fx = boom.add<PlayWhenShown>();
    fx.sound = &sound(boom, "crash");
    fx.burst = &burst;
    holder.setActive(false);
    return holder;
}

Effects riderEffects(eng::Scene& s, eng::GameObject& rider, const Kit& kit) {
    Effects out;
    eng::GameObject& warp = s.create("SpeedWarp", &rider);
    warp.transform().setLocalPosition({0.0f, 1.0f, 6.0f});
    auto& lines = effect(warp, Kind::SpeedLines, Vec4(0.85f, 0.95f, 1.0f, 1.0f), 90, true);
    lines.speed = 30.0f;
    lines.play();
    auto& whoosh = warp.add<PlayWhenShown>();
    whoosh.sound = &sound(warp, "powerup", 0.7f);
    whoosh.sound->caption = "SPEED BOOST!";
    whoosh.burst = &lines; // a speed boost stops the lines; the next boost starts them again
    warp.setActive(false);
    out.speedWarp = &lines;

    eng::GameObject& disc = s.create("DiscBurst", &rider);
    disc.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
    // The disc and coin bursts stay active and have no PlayWhenShown, so each pickup has to call
    // play() through the returned pointer.
    out.disc = &effect(disc, Kind::Burst, Vec4(0.4f, 1.6f, 2.0f, 1.0f), 40, false);
    eng::GameObject& coin = s.create("CoinBurst", &rider);
    coin.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
    out.coin = &effect(coin, Kind::Sparkle, Vec4(1.25f, 0.9f, 0.2f, 1.0f), 16, false);

    eng::GameObject& fly = s.create("FlyEffect", &rider);
    // Started once here: the PlayWhenShown below is given only the sound, so it does not restart
    // these particles on later flights.
    effect(fly, Kind::Sparkle, Vec4(1.4f, 0.5f, 2.0f, 1.0f), 60, true).play();
    // A small halo over the rider's head: the flight shows without hiding the rider.
    meshObject(s, "FlyRing", &fly, models::telePickup(), kit.mats.glow, {0.0f, 2.4f, 0.0f}, Vec3(90.0f, 0.0f, 0.0f),
               Vec3(0.8f));
    eng::AudioSource& flying = sound(fly, "powerup");
    flying.caption = "FLYING!";
    fly.add<PlayWhenShown>().sound = &flying;
    fly.setActive(false);
    out.fly = &fly;
    return out;
}

} // namespace game::scenes::kit
