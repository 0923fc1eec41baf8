#pragma once
// What the headless rider fixtures share (tests/game/endless/RiderWorld.h for the endless
// rider, tests/game/duel/DuelWorld.h for the duel rider): an engine with scripted input
// and simulated interstitials that load at once, the stored keys a later run has, and
// the scene objects behind the fields both riders declare under the same names.
#include <functional>
#include <string>

#include "engine/ads/SimulatedInterstitials.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Scene.h"
#include "game/ads/GAds.h"
#include "game/state/BikeTable.h"
#include "tests/support/Headless.h"

namespace testing_support {

struct RiderWorldBase {
    Headless h;
    eng::ScriptedInput script;
    eng::SimulatedInterstitials ads{h.engine, {0.0f, true}};
    eng::GameObject* riderObject = nullptr;

    /// Ads and the scripted input; the selected bike, and "begin1" unless a first run.
    RiderWorldBase(int select, bool firstRun) {
        h.engine.setAdServices(&ads, nullptr);
        h.engine.addInputSource(script);
        h.store.setInt("select", select);
        if (!firstRun) h.store.setInt("begin1", 1);
    }

    /// Changes input at the start of the next frame (after the engine clears the
    /// went-down / went-up marks).
    void beforeNextFrame(std::function<void(eng::Input&)> f) { script.next(std::move(f)); }
    void run(int frames, float dt = 1.0f / 60.0f) { h.run(frames, dt); }
    eng::MemoryStore& store() { return h.store; }
    eng::Scene& scene() { return h.scene(); }
    [[nodiscard]] float timeScale() { return h.engine.time().timeScale; }
    /// A pickup or hazard object with the tag.
    eng::GameObject& tagged(const std::string& tag, eng::Vec3 at = eng::Vec3(0.0f)) {
        eng::GameObject& g = scene().create(tag);
        g.setTag(tag);
        g.transform().setPosition(at);
        return g;
    }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }
    static std::string text(const eng::Ref<eng::Label>& l) { return l ? l->text : "<none>"; }
};

/// Makes the scene objects behind the fields both riders name, on the rider object `r`
/// and the canvas, and wires them into `m`; its GAds too. `ragdollCam` parents the crash
/// camera.
template <class Rider>
void wireRiderFields(eng::Scene& s, eng::GameObject& r, eng::GameObject& canvas, Rider& m,
                     eng::GameObject* ragdollCam) {
    r.add<game::GAds>().MyAppId = "test-unit";
    auto object = [&](const char* name, bool on, eng::GameObject* parent) {
        eng::GameObject& g = s.create(name, parent);
        g.setActive(on);
        return eng::ObjectRef(&g);
    };
    auto label = [&](const std::string& name) {
        return eng::Ref<eng::Label>(&s.create(name, &canvas).add<eng::Label>());
    };
    auto effect = [&](const char* name, bool on) {
        eng::GameObject& g = s.create(name, &r);
        g.setActive(on);
        return eng::Ref<eng::ParticleEffect>(&g.add<eng::ParticleEffect>());
    };
    auto sound = [&](const char* name) {
        return eng::Ref<eng::AudioSource>(&s.create(name, &r).add<eng::AudioSource>());
    };
    m.TheModel = object("Model", true, &r);
    m.SpeedWarp = effect("SpeedWarp", false);
    m.VehicleSound = sound("VehicleSound");
    m.GameOverImage = object("GameOverImage", false, &canvas);
    m.TheParticle = effect("TheParticle", true);
    m.particlesound = sound("particlesound");
    m.coinSound = sound("coinSound");
    m.CoinParticles = effect("CoinParticles", true);
    eng::GameObject& magnetBar = s.create("TheMagnetTime", &canvas);
    magnetBar.setActive(false);
    m.TheMagnetTime = &magnetBar.add<eng::Slider>();
    m.ScoreText = {label("Score0"), label("Score1")};
    m.CoinText = {label("Coin0"), label("Coin1"), label("Coin2"), label("Coin3")};
    m.SpeedOverIndicator = object("SpeedOverIndicator", true, &canvas);
    m.TheControls = object("TheControls", true, &canvas);
    m.TheDistanceTex = label("TheDistanceTex");
    m.BestDistanceText = {label("Best0"), label("Best1")};
    m.BestScore = object("BestScore", false, &canvas);
    m.PauseTheGame = object("PauseTheGame", true, &canvas);
    m.ControlType = label("ControlType");
    m.OnScreenHud = object("OnScreenHud", true, &canvas);
    m.TheTutorial = object("TheTutorial", false, &canvas);
    for (int i = 0; i < game::kBikeCount; ++i)
        m.TheModels[static_cast<std::size_t>(i)] = object(("Bike" + std::to_string(i)).c_str(), false, &*m.TheModel);
    m.Playercam = object("Playercam", true, &r);
    m.RagdollCam = object("RagdollCam", false, ragdollCam);
    m.GameOverObjects = object("GameOverObjects", false, &r);
    m.StuffHolder = object("StuffHolder", true, &canvas);
    m.FlyEffect = object("FlyEffect", false, &r);
}

} // namespace testing_support
