#pragma once
// A headless arena for duel tests: a floor, the duel rider with every reference its fields
// name (mover and volume on it, GAds, simulated interstitials that load at once), and the
// match controller EnergySc beside a small HUD, added after the rider as the arena does.
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/duel/DuelMov.h"
#include "game/duel/EnergySc.h"
#include "tests/support/RiderWorld.h"

namespace testing_support {

struct DuelWorld : RiderWorldBase {
    game::DuelMov* rider = nullptr;
    game::EnergySc* match = nullptr;

    struct Options {
        int select = 1;
        bool firstRun = false; ///< "begin1" absent: the tutorial shows
        bool withMatch = true; ///< an EnergySc beside the HUD
        float steer = 2.0f;    ///< stored "steer" (a later run)
    };

    DuelWorld() : DuelWorld(Options{}) {}
    explicit DuelWorld(Options o) : RiderWorldBase(o.select, o.firstRun) {
        if (!o.firstRun) h.store.setFloat("steer", o.steer);
        h.load([this, o](eng::Scene& s) { build(s, o); }, 9);
    }

    [[nodiscard]] eng::Vec3 position() const { return riderObject->transform().position(); }
    /// Heading of the rider in degrees about y (0 = +z, 90 = +x).
    [[nodiscard]] float heading() const;

private:
    void build(eng::Scene& s, const Options& o);
    void wireMatch(eng::Scene& s, eng::GameObject& canvas);
};

} // namespace testing_support
