#pragma once
// A headless endless-run scene for rider tests: the rider object with every reference its
// fields name, a GAds on it and simulated interstitials that load at once (headless).
// Without `body` the rider has no mover or volume, so it stays where it is put and the
// motion it would make is read from moveDirection.
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/SimulatedInterstitials.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/endless/MoveMentEndless.h"
#include "game/menus/GAds.h"
#include "tests/support/Headless.h"

namespace testing_support {

/// Input changes applied at the start of the next frame (after the engine clears the
/// went-down / went-up marks).
struct RiderWorld {
    Headless h;
    eng::ScriptedInput script;
    eng::SimulatedInterstitials ads{h.engine, {0.0f, true}};
    game::MoveMentEndless* rider = nullptr;
    eng::GameObject* riderObject = nullptr;

    struct Options {
        int select = 1;
        bool firstRun = false; ///< "begin1" absent: the tutorial shows
        bool body = false;     ///< CharacterMover and BoxVolume on the rider
    };

    RiderWorld() : RiderWorld(Options{}) {}
    explicit RiderWorld(Options o, std::function<void(eng::Scene&)> extra = {}) {
        h.engine.setAdServices(&ads, nullptr);
        h.engine.addInputSource(script);
        h.store.setInt("select", o.select);
        if (!o.firstRun) h.store.setInt("begin1", 1);
        auto builder = [this, o, extra](eng::Scene& s) {
            build(s, o);
            if (extra) extra(s);
        };
        h.engine.registerScene(8, "endless-b", builder);
        h.load(builder, 7);
    }

    /// Changes input at the start of the next frame.
    void beforeNextFrame(std::function<void(eng::Input&)> f) { script.next(std::move(f)); }
    void run(int frames, float dt = 1.0f / 60.0f) { h.run(frames, dt); }
    /// Runs frames of 1/60 s until `seconds` of game time have passed.
    void runFor(double seconds) {
        const double end = h.engine.time().time + seconds - 1e-6;
        while (h.engine.time().time < end) h.engine.frame(1.0f / 60.0f);
    }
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
    /// Solid floor tiles 50 long (top at y = 0, 40 wide) from z = `from` on.
    static void floor(eng::Scene& s, float from, int tiles) {
        for (int i = 0; i < tiles; ++i) {
            eng::GameObject& t = s.create("Floor");
            t.add<eng::BoxVolume>(eng::Vec3(40.0f, 1.0f, 50.0f));
            t.transform().setPosition({0.0f, -0.5f, from + 25.0f + 50.0f * static_cast<float>(i)});
        }
    }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }
    static std::string text(const eng::Ref<eng::Label>& l) { return l ? l->text : "<none>"; }

private:
    void build(eng::Scene& s, const Options& o) {
        eng::GameObject& r = s.create("Rider");
        r.setTag("Player");
        riderObject = &r;
        if (o.body) {
            r.add<eng::CharacterMover>();
            r.add<eng::BoxVolume>(eng::Vec3(1.0f, 1.2f, 2.2f));
        }
        rider = &r.add<game::MoveMentEndless>();
        r.add<game::GAds>().MyAppId = "test-unit";
        eng::GameObject& canvas = s.create("Canvas");
        auto object = [&](const char* name, bool on, eng::GameObject* parent) {
            eng::GameObject& g = s.create(name, parent);
            g.setActive(on);
            return eng::ObjectRef(&g);
        };
        auto label = [&](const std::string& name) {
            return eng::Ref<eng::Label>(&s.create(name, &canvas).add<eng::Label>());
        };
        auto slider = [&](const char* name, bool on) {
            eng::GameObject& g = s.create(name, &canvas);
            g.setActive(on);
            return eng::Ref<eng::Slider>(&g.add<eng::Slider>());
        };
        auto effect = [&](const char* name, bool on) {
            eng::GameObject& g = s.create(name, &r);
            g.setActive(on);
            return eng::Ref<eng::ParticleEffect>(&g.add<eng::ParticleEffect>());
        };
        auto sound = [&](const char* name) {
            return eng::Ref<eng::AudioSource>(&s.create(name, &r).add<eng::AudioSource>());
        };
        game::MoveMentEndless& m = *rider;
        m.DistUI = label("DistUI");
        m.TheModel = object("Model", true, &r);
        m.SpeedWarp = effect("SpeedWarp", false);
        m.VehicleSound = sound("VehicleSound");
        m.GameOverImage = object("GameOverImage", false, &canvas);
        m.TheParticle = effect("TheParticle", true);
        m.particlesound = sound("particlesound");
        m.coinSound = sound("coinSound");
        m.CoinParticles = effect("CoinParticles", true);
        m.BoostBar = slider("BoostBar", true);
        m.TheMagnetTime = slider("TheMagnetTime", false);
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
        for (int i = 0; i < 8; ++i)
            m.TheModels[static_cast<std::size_t>(i)] =
                object(("Bike" + std::to_string(i)).c_str(), false, &*m.TheModel);
        m.Playercam = object("Playercam", true, &r);
        m.RagdollCam = object("RagdollCam", false, &r);
        m.GameOverObjects = object("GameOverObjects", false, &r);
        m.StuffHolder = object("StuffHolder", true, &canvas);
        m.FlyEffect = object("FlyEffect", false, &r);
        m.TheLight = object("TheLight", false, &r);
    }
};

} // namespace testing_support
