/*
 * Each update stores the slider's value, looks the rider up again, then steps clock, kill message,
 * sound and lives. These steps share state with the rest of the game through the settings store
 * and the rider's isdead flag. A pause sets the engine's time scale and volume to zero, so
 * resumeGame and MainMenu both set them back to one.
 */
#include "game/duel/EnergySc.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/duel/MatchWords.h"
#include "game/common/RefActions.h"
#include "game/common/ShownNumber.h"
#include "game/scenes/SceneTable.h"
#include "game/state/Purse.h"
#include "game/state/StoredCounter.h"
#include "game/state/StoredKeys.h"

namespace game {

using common::play;
using common::setText;
using common::show;

void EnergySc::findPlayer() {
    eng::GameObject* o = findWithTag("Player");
    thePlayer = eng::Ref<DuelMov>(o ? o->get<DuelMov>() : nullptr);
}

void EnergySc::start() {
    findPlayer();
    // Clamp before the first update writes the slider back to the store: with a range of 0.5 to 4,
    // a stored 0 becomes 0.5.
    if (sensivity)
        sensivity->value = std::clamp(store().getFloat(keys::kSteer), sensivity->minValue, sensivity->maxValue);
    store().setInt(keys::kKills, 0);
    store().setInt(keys::kHasCollide, 0);
    addToCounter(store(), keys::kStart, 1);
}

void EnergySc::update() {
    if (sensivity) store().setFloat(keys::kSteer, sensivity->value);
    findPlayer();
    clockStep();
    if (isArena) killMessageStep();
    soundStep();
    setText(TotalMoney, std::to_string(store().getInt(keys::kTotalCoins)));
    livesClamp();
}

// The clock runs on scaled time: it stops while paused and crawls in the tutorial.
void EnergySc::clockStep() {
    DuelMov* rider = thePlayer.get();
    // Once isdead is set the clock keeps its value, and summariseMatch reads one at or below zero
    // as a match ended by time.
    if (!rider || rider->isdead) return;
    TheTime -= time().deltaTime;
    setText(TimeText, common::shown(TheTime));
    if (TheTime <= 0.0f) rider->isdead = true;
}

void EnergySc::killMessageStep() {
    // The message shows while the stored flag is 1; passed limits the hit sound to the first such
    // frame and is re-armed when the flag changes.
    if (store().getInt(keys::kHasCollide) != 1) {
        passed = false;
        if (KillText) KillText->object().setActive(false);
        return;
    }
    if (KillText) KillText->object().setActive(true);
    if (!passed) {
        play(hitsound);
        passed = true;
    }
    setText(KillText, killCount(store().getInt(keys::kKills)));
    startRoutine(ShowKillText());
}

eng::Routine EnergySc::ShowKillText() {
    co_await eng::Wait{2.0f};
    store().setInt(keys::kHasCollide, 0);
}

void EnergySc::soundStep() {
    // PauseTheGame has muted the sound; without this return a stored 0 would turn it up again
    // during the pause.
    if (ispaused) return;
    const int music = store().getInt(keys::kMusic);
    if (music == 0) {
        setText(musicText, "SOUND ON");
        engine().audio().masterVolume = 1.0f;
    } else if (music == 1) {
        setText(musicText, "SOUND OFF");
        engine().audio().masterVolume = 0.0f;
    }
}

void EnergySc::livesClamp() {
    const int energy = store().getInt(keys::kEnergy);
    // A finished video at 8 lives stores 13, which the next update cuts to 10.
    if (energy > 9) store().setInt(keys::kEnergy, 10);
    else if (energy < 0) store().setInt(keys::kEnergy, 0);
}

void EnergySc::PauseTheGame() {
    play(menuEffect);
    store().setInt(keys::kPause, 1);
    ispaused = true;
    show(TheControls, false);
    engine().time().timeScale = 0.0f;
    engine().audio().masterVolume = 0.0f;
    show(PauseBtn, false);
    show(PauseHolder, true);
    show(Hud, false);
}

void EnergySc::resumeGame() {
    play(menuEffect);
    store().setInt(keys::kPause, 0);
    ispaused = false;
    show(TheControls, true);
    engine().time().timeScale = 1.0f;
    engine().audio().masterVolume = 1.0f;
    show(PauseBtn, true);
    show(PauseHolder, false);
    show(Hud, true);
}

void EnergySc::MainMenu() {
    play(menuEffect);
    engine().time().timeScale = 1.0f;
    engine().audio().masterVolume = 1.0f;
    engine().loadScene(kMenuScene);
}

void EnergySc::MusicToggle() {
    play(menuEffect);
    const bool on = store().getInt(keys::kMusic) != 0;
    // A stored 0 means sound on. While paused only the setting and label change; soundStep applies
    // the volume after the match resumes.
    store().setInt(keys::kMusic, on ? 0 : 1);
    setText(musicText, on ? "SOUND ON" : "SOUND OFF");
}

void EnergySc::OpenAd() { show(watchAd, true); }

void EnergySc::CancelAd() {
    show(watchAd, false);
    showGameOverIfDead();
}

void EnergySc::showGameOverIfDead() {
    if (store().getInt(keys::kDead) == 1) show(GameOverImage, true);
}

void EnergySc::ShowAd() { ShowRewardedAd(); }

void EnergySc::ShowRewardedAd() {
    eng::RewardedVideoService* videos = engine().rewardedVideos();
    if (!videos || !videos->isReady(kPlacement)) return;
    // The result may come frames later; by then this behaviour may be gone with its scene.
    const eng::Ref<EnergySc> self(this);
    videos->show(kPlacement, [self](eng::VideoResult result) {
        if (EnergySc* m = self.get()) m->HandleShowResult(result);
    });
}

void EnergySc::HandleShowResult(eng::VideoResult result) {
    switch (result) {
    // A failed or skipped video adds nothing and leaves the offer panel open.
    case eng::VideoResult::Failed: log().debug("The ad failed to be shown."); return;
    case eng::VideoResult::Skipped: log().debug("The ad was skipped before reaching the end."); return;
    case eng::VideoResult::Finished: break;
    }
    log().debug("The ad was successfully shown.");
    addToCounter(store(), keys::kEnergy, kVideoLives);
    show(watchAd, false);
    showGameOverIfDead();
    play(PowerUpSound);
}

void EnergySc::BuyTheEnergy() {
    // Both limits are tested before anything is stored, so a refusal costs nothing: 300 coins and
    // 9 lives become 0 coins and 10 lives, but at 10 lives the purchase is refused.
    if (store().getInt(keys::kTotalCoins) < kLifePrice || store().getInt(keys::kEnergy) > 9) return;
    addToCounter(store(), keys::kEnergy, 1);
    addCoins(store(), -kLifePrice);
    play(PowerUpSound);
}

} // namespace game
