#pragma once
// A headless arena for duel tests: a floor, the duel rider with every reference its fields
// name (mover and volume on it, GAds, simulated interstitials that load at once), and the
// match controller EnergySc beside a small HUD, added after the rider as the arena does.
#include <functional>
#include <string>

#include "engine/ads/SimulatedInterstitials.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/duel/DuelMov.h"
#include "game/duel/EnergySc.h"
#include "game/menus/GAds.h"
#include "tests/support/Headless.h"

namespace testing_support {

struct DuelWorld {
    Headless h;
    eng::ScriptedInput script;
    eng::SimulatedInterstitials ads{h.engine, {0.0f, true}};
    game::DuelMov* rider = nullptr;
    game::EnergySc* match = nullptr;
    eng::GameObject* riderObject = nullptr;

    struct Options {
        int select = 1;
        bool firstRun = false; ///< "begin1" absent: the tutorial shows
        bool withMatch = true; ///< an EnergySc beside the HUD
        float steer = 2.0f;    ///< stored "steer" (a later run)
    };

    DuelWorld() : DuelWorld(Options{}) {}
    explicit DuelWorld(Options o) {
        h.engine.setAdServices(&ads, nullptr);
        h.engine.addInputSource(script);
        h.store.setInt("select", o.select);
        if (!o.firstRun) {
            h.store.setInt("begin1", 1);
            h.store.setFloat("steer", o.steer);
        }
        h.load([this, o](eng::Scene& s) { build(s, o); }, 9);
    }

    void beforeNextFrame(std::function<void(eng::Input&)> f) { script.next(std::move(f)); }
    void run(int frames, float dt = 1.0f / 60.0f) { h.run(frames, dt); }
    eng::MemoryStore& store() { return h.store; }
    eng::Scene& scene() { return h.scene(); }
    [[nodiscard]] float timeScale() { return h.engine.time().timeScale; }
    [[nodiscard]] eng::Vec3 position() const { return riderObject->transform().position(); }
    /// Heading of the rider in degrees about y (0 = +z, 90 = +x).
    [[nodiscard]] float heading() const;
    eng::GameObject& tagged(const std::string& tag, eng::Vec3 at = eng::Vec3(0.0f)) {
        eng::GameObject& g = scene().create(tag);
        g.setTag(tag);
        g.transform().setPosition(at);
        return g;
    }
    static bool shown(const eng::ObjectRef& o) { return o && o->activeSelf(); }
    static std::string text(const eng::Ref<eng::Label>& l) { return l ? l->text : "<none>"; }

private:
    void build(eng::Scene& s, const Options& o);
    void wireRider(eng::Scene& s, eng::GameObject& canvas);
    void wireMatch(eng::Scene& s, eng::GameObject& canvas);
};

} // namespace testing_support
