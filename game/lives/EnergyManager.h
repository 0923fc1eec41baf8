#pragma once
// Keeps the lives count ("energy") within 0 .. 10, gives 5 lives for a finished rewarded
// video (with a 100-coin bonus the player collects on the reward panel) and sells one life
// for 300 coins.
//
// The rewarded-video service is the engine's (Engine::rewardedVideos); with none installed,
// no video is ever ready. A result that arrives after the scene is gone is dropped.
#include "engine/ads/AdServices.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

/// Lives: clamp, video reward and purchase.
class EnergyManager : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> PowerUpSound; ///< played when the coin bonus is collected
    eng::ObjectRef NoAd;                     ///< the no-video message
    eng::ObjectRef adShowed;                 ///< reward panel with the collect and cancel buttons

    /// The placement every rewarded video is asked for.
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr int kVideoLives = 5;
    static constexpr int kVideoCoins = 100;
    static constexpr int kLifePrice = 300;

    /// Clamp: above 9 writes 10 (also when it is 10), below 0 writes 0.
    void update() override;

    // Bound to buttons ---------------------------------------------------------------------
    /// Same as ShowRewardedAd.
    void ShowAd() { ShowRewardedAd(); }
    /// Shows a rewarded video, or the no-video message when none is ready.
    void ShowRewardedAd();
    /// The video's outcome: failed shows the no-video message, skipped nothing, finished
    /// the reward panel and 5 more lives.
    void HandleShowResult(eng::VideoResult result);
    /// Power-up sound, panel closed, 100 coins.
    void collectReward();
    /// Panel closed without the bonus.
    void CancelAd();
    /// One life for 300 coins, while the count is 9 or less.
    void BuyTheEnergy();

    /// Shows the no-video message for 2 s.
    eng::Routine NoAdMessage();
};

} // namespace game
