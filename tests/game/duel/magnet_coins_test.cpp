// The arena's coins are switched on only while the duel rider's magnet draws them: they
// must fly in exactly the frames, and along exactly the paths, that coins left switched on
// to watch the store themselves would, and be collected and banked the same way.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "game/duel/DuelMov.h"
#include "game/duel/MatchCountdown.h"
#include "game/endless/CoinScript.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/arena/ArenaScene.h"
#include "game/state/StoredKeys.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

struct MagnetRun {
    std::vector<std::vector<eng::Vec3>> coins; // every coin's position, frame by frame
    std::vector<int> switchedOn;               // coins switched on, frame by frame
    int coinsHeld = 0;
    int totalCoins = 0;
};

/// A match whose rider takes a magnet at frame 10 and rides on for 7 s; with `leaveOn`,
/// every coin is switched on again before each frame, as if nobody switched them.
MagnetRun magnetMatch(bool leaveOn) {
    Headless h;
    h.store.setInt(game::keys::kBegin1, 1);
    h.store.setInt(game::keys::kDuelRules, 1);
    h.store.setFloat(game::keys::kSteer, 2.0f);
    h.load(game::scenes::arena::buildArenaScene, game::kArenaScene);
    MagnetRun r;
    game::DuelMov& rider = *h.scene().findWithTag("Player")->get<game::DuelMov>();
    const auto& countdown = *h.scene().find("MatchStart")->get<game::MatchCountdown>();
    while (!countdown.over()) h.run(1); // the match under way
    for (int frame = 0; frame < 10 + 7 * 60; ++frame) {
        if (leaveOn)
            for (game::CoinScript* c : h.scene().all<game::CoinScript>()) c->setEnabled(true);
        if (frame == 10) rider.onTriggerEnter(*h.scene().findWithTag("magnet"));
        h.run(1);
        std::vector<eng::Vec3>& at = r.coins.emplace_back();
        int on = 0;
        for (game::CoinScript* c : h.scene().all<game::CoinScript>()) {
            at.push_back(c->transform().position());
            on += c->isActiveAndEnabled() ? 1 : 0;
        }
        r.switchedOn.push_back(on);
    }
    r.coinsHeld = rider.coins;
    rider.DeadActions();
    h.run(3);
    r.totalCoins = h.store.getInt(game::keys::kTotalCoins);
    return r;
}

TEST(MagnetCoins, CoinsFlyInTheSameFramesAndPathsAsCoinsLeftOnAndBankTheSame) {
    const MagnetRun own = magnetMatch(true);
    const MagnetRun switched = magnetMatch(false);
    ASSERT_EQ(switched.coins.size(), own.coins.size());
    for (std::size_t f = 0; f < own.coins.size(); ++f) ASSERT_EQ(switched.coins[f], own.coins[f]) << "frame " << f;
    EXPECT_EQ(switched.coinsHeld, own.coinsHeld);
    EXPECT_EQ(switched.totalCoins, own.totalCoins);

    // The magnet drew them (some moved and some were collected) during its 5 s only.
    ASSERT_FALSE(own.coins.empty());
    EXPECT_NE(own.coins[9], own.coins[10 + 60]);
    EXPECT_GT(own.coinsHeld, 0);
    const std::size_t last = own.coins.size() - 1;
    EXPECT_EQ(own.coins[last], own.coins[last - 30]); // the magnet is over: nothing moves
    // Switched off before it and after it, on while it lasts.
    EXPECT_EQ(switched.switchedOn[5], 0);
    EXPECT_GT(switched.switchedOn[10 + 60], 0);
    EXPECT_EQ(switched.switchedOn[last], 0);
}

} // namespace
