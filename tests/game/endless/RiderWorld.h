#pragma once
// A headless endless-run scene for rider tests: the rider object with every reference its
// fields name, a GAds on it and simulated interstitials that load at once (headless).
// Without `body` the rider has no mover or volume, so it stays where it is put and the
// motion it would make is read from moveDirection.
#include <functional>
#include <string>

#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/endless/MoveMentEndless.h"
#include "tests/support/RiderWorld.h"

namespace testing_support {

struct RiderWorld : RiderWorldBase {
    game::MoveMentEndless* rider = nullptr;

    struct Options {
        int select = 1;
        bool firstRun = false; ///< "begin1" absent: the tutorial shows
        bool body = false;     ///< CharacterMover and BoxVolume on the rider
    };

    RiderWorld() : RiderWorld(Options{}) {}
    explicit RiderWorld(Options o, std::function<void(eng::Scene&)> extra = {}) : RiderWorldBase(o.select, o.firstRun) {
        auto builder = [this, o, extra](eng::Scene& s) {
            build(s, o);
            if (extra) extra(s);
        };
        h.engine.registerScene(8, "endless-b", builder);
        h.load(builder, 7);
    }

    /// Runs frames of 1/60 s until `seconds` of game time have passed.
    void runFor(double seconds) {
        const double end = h.engine.time().time + seconds - 1e-6;
        while (h.engine.time().time < end) h.engine.frame(1.0f / 60.0f);
    }
    /// Solid floor tiles 50 long (top at y = 0, 40 wide) from z = `from` on.
    static void floor(eng::Scene& s, float from, int tiles) {
        for (int i = 0; i < tiles; ++i) {
            eng::GameObject& t = s.create("Floor");
            t.add<eng::BoxVolume>(eng::Vec3(40.0f, 1.0f, 50.0f));
            t.transform().setPosition({0.0f, -0.5f, from + 25.0f + 50.0f * static_cast<float>(i)});
        }
    }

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
        eng::GameObject& canvas = s.create("Canvas");
        wireRiderFields(s, r, canvas, *rider, &r);
        rider->DistUI = &s.create("DistUI", &canvas).add<eng::Label>();
        eng::GameObject& boost = s.create("BoostBar", &canvas);
        rider->BoostBar = &boost.add<eng::Slider>();
        eng::GameObject& light = s.create("TheLight", &r);
        light.setActive(false);
        rider->TheLight = eng::ObjectRef(&light);
    }
};

} // namespace testing_support
