/*
 * The stored lives count is the state shared here: a finished video or a purchase adds to it, and
 * update() pulls it back into range each frame. A video request runs from ShowRewardedAd to
 * HandleShowResult, which opens the panel that collectReward or CancelAd closes. Lives are paid
 * when the video finishes, coins only when the bonus is collected.
 */
#include "game/lives/EnergyManager.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/Purse.h"
#include "game/state/StoredCounter.h"
#include "game/state/StoredKeys.h"

namespace game {

using common::play;
using common::show;

void EnergyManager::update() {
    const int lives = store().getInt(keys::kEnergy);
    if (lives > 9) store().setInt(keys::kEnergy, 10);
    else if (lives < 0) store().setInt(keys::kEnergy, 0);
}

void EnergyManager::ShowRewardedAd() {
    eng::RewardedVideoService* videos = engine().rewardedVideos();
    if (!videos || !videos->isReady(kPlacement)) {
        startRoutine(NoAdMessage());
        return;
    }
    // The result may come frames later; by then this behaviour may be gone with its scene.
    const eng::Ref<EnergyManager> self(this);
    videos->show(kPlacement, [self](eng::VideoResult result) {
        if (EnergyManager* m = self.get()) m->HandleShowResult(result);
    });
}

void EnergyManager::HandleShowResult(eng::VideoResult result) {
    switch (result) {
    case eng::VideoResult::Failed:
        log().debug("The ad failed to be shown.");
        startRoutine(NoAdMessage());
        break;
    case eng::VideoResult::Skipped: log().debug("The ad was skipped before reaching the end."); break;
    case eng::VideoResult::Finished:
        log().debug("The ad was successfully shown.");
        // The panel comes first: if it cannot be shown, the method ends before any lives are
        // added.
        if (!show(adShowed, true)) return;
        addToCounter(store(), keys::kEnergy, kVideoLives);
        break;
    }
}

void EnergyManager::collectReward() {
    if (!play(PowerUpSound) || !show(adShowed, false)) return;
    addCoins(store(), kVideoCoins);
}

void EnergyManager::CancelAd() { show(adShowed, false); }

void EnergyManager::BuyTheEnergy() {
    auto& s = store();
    // At 9 lives a purchase still goes through and fills the count to 10; at 10 it ends before
    // coins are taken.
    if (s.getInt(keys::kTotalCoins) < kLifePrice || s.getInt(keys::kEnergy) > 9) return;
    addToCounter(s, keys::kEnergy, 1);
    addCoins(s, -kLifePrice);
}

eng::Routine EnergyManager::NoAdMessage() {
    if (!show(NoAd, true)) co_return;
    co_await eng::Wait{2.0f};
    show(NoAd, false);
}

} // namespace game
