// The purse and lives corner of the main menu, the reward panel after a video and the
// no-video message.
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/lives/EnergyManager.h"
#include "game/lives/GiveEnergy.h"
#include "game/lives/LivesControls.h"
#include "game/interface/Widgets.h"
#include "game/scenes/menu/MenuParts.h"
#include "game/state/StoredKeys.h"

namespace game::scenes::menu {

namespace {

using eng::Vec2;
using eng::Vec4;
using namespace game::interface;

eng::GameObject& rewardPanel(eng::Scene& scene, eng::GameObject& canvas, EnergyManager& lives) {
    eng::GameObject& dim = interface::panel(scene, canvas, "RewardPanel", fill(80), colors::kDim, 0.0f);
    eng::GameObject& box = interface::panel(
        scene, dim, "RewardBox", at({0.5f, 0.5f}, {0.0f, 0.0f}, {430.0f, 280.0f}, 81), colors::kModal, 18.0f);
    label(scene, box, "RewardTitle", at({0.5f, 0.0f}, {0.0f, 18.0f}, {400.0f, 40.0f}, 82), "THANKS FOR WATCHING!",
          30.0f)
        .color = colors::kYellowText;
    label(scene, box, "RewardLives", at({0.5f, 0.0f}, {0.0f, 70.0f}, {400.0f, 30.0f}, 82), "+5 LIVES (UP TO 10)",
          24.0f);
    label(scene, box, "RewardBonus", at({0.5f, 0.0f}, {0.0f, 104.0f}, {400.0f, 30.0f}, 82), "BONUS: 100 COINS", 24.0f);
    button(scene, box, "CollectButton", at({0.5f, 1.0f}, {0.0f, -74.0f}, {260.0f, 62.0f}, 82), "COLLECT 100",
           colors::kGold)
        .bindClick([&lives] { lives.collectReward(); });
    eng::Button& close = button(scene, box, "CancelReward", at({0.5f, 1.0f}, {0.0f, -16.0f}, {180.0f, 46.0f}, 82),
                                "CLOSE", colors::kTab);
    close.bindClick([&lives] { lives.CancelAd(); });
    close.answersBack = true;
    dim.setActive(false);
    return dim;
}

} // namespace

LivesUi buildLivesUi(eng::Scene& scene, eng::GameObject& canvas, const Sounds& sounds) {
    eng::GameObject& owner = scene.create("Lives");
    owner.add<GiveEnergy>();
    auto& lives = owner.add<EnergyManager>();

    eng::GameObject& purse = interface::panel(
        scene, canvas, "PursePanel", at({1.0f, 0.0f}, {-12.0f, 12.0f}, {214.0f, 50.0f}, 20), colors::kPanel, 25.0f);
    interface::panel(scene, purse, "PurseCoin", at({0.0f, 0.5f}, {10.0f, 0.0f}, {32.0f, 32.0f}, 21), colors::kGold,
                     16.0f)
        .get<eng::Image>()
        ->icon = "coin";
    eng::Label& cash = label(scene, purse, "CoinsText", at({0.0f, 0.5f}, {52.0f, 0.0f}, {150.0f, 40.0f}, 21), "0",
                             28.0f, eng::Label::Align::Left);
    cash.color = colors::kYellowText;

    eng::GameObject& count = interface::panel(
        scene, canvas, "LivesPanel", at({1.0f, 0.0f}, {-12.0f, 70.0f}, {214.0f, 50.0f}, 20), colors::kPanel, 25.0f);
    eng::GameObject& heart =
        interface::panel(scene, count, "LivesBadge", at({0.0f, 0.5f}, {8.0f, 0.0f}, {72.0f, 34.0f}, 21),
                         Vec4(0.92f, 0.20f, 0.32f, 1.0f), 17.0f);
    label(scene, heart, "LivesCaption", fill(22), "LIVES", 16.0f);
    eng::Label& countText = label(scene, count, "LivesText", at({0.0f, 0.5f}, {92.0f, 0.0f}, {110.0f, 40.0f}, 21), "",
                                  28.0f, eng::Label::Align::Left);

    // Left of the lives count: buy one, or watch a video for five; greyed, and saying why,
    // when they would do nothing.
    eng::Button& buy = button(scene, canvas, "BuyLife", at({1.0f, 0.0f}, {-234.0f, 70.0f}, {106.0f, 50.0f}, 20),
                              "+1 = 300", colors::kGold);
    buy.bindClick([&lives] { lives.BuyTheEnergy(); });
    eng::Button& video = button(scene, canvas, "WatchVideo", at({1.0f, 0.0f}, {-348.0f, 70.0f}, {106.0f, 50.0f}, 20),
                                "VIDEO +5", colors::kViolet);
    video.bindClick([&lives] { lives.ShowAd(); });
    auto& look = owner.add<LivesControls>();
    look.buy = &buy;
    look.video = &video;
    look.count = &countText;
    // Under the two buttons, where the video hint would stand (it shows only below full).
    constexpr float kButtonsRight = 234.0f, kButtonsWidth = 220.0f;
    look.reason = &label(scene, canvas, "LivesReason",
                         at({1.0f, 0.0f}, {-kButtonsRight, 124.0f}, {kButtonsWidth, 22.0f}, 20), "", 16.0f);

    // Right under the video button it speaks of (centred on it), clear of the start panel.
    constexpr float kVideoRight = 348.0f, kVideoWidth = 106.0f, kHintWidth = 170.0f;
    // The hint the Multiplayer tab shows for 3 s offers lives only while a video can add
    // some: at full lives (every launch, as no mode spends one) its card stays hidden.
    eng::GameObject& hint = interface::node(
        scene, canvas, "AdHint",
        at({1.0f, 0.0f}, {-(kVideoRight + (kVideoWidth - kHintWidth) * 0.5f), 128.0f}, {kHintWidth, 52.0f}, 40));
    eng::GameObject& card = interface::panel(scene, hint, "AdHintCard", fill(40), colors::kViolet, 12.0f);
    label(scene, card, "AdHintArrow", at({0.5f, 0.0f}, {0.0f, 2.0f}, {40.0f, 20.0f}, 41), "^", 20.0f);
    label(scene, card, "AdHintText", at({0.5f, 1.0f}, {0.0f, -4.0f}, {160.0f, 26.0f}, 41), "+5 LIVES FOR A VIDEO",
          16.0f);
    auto& offered = owner.add<LiveShown>();
    offered.target = &card;
    eng::SettingsStore* store = &scene.engine().store();
    offered.when = [store] { return store->getInt(keys::kEnergy) < GiveEnergy::MAX_LIVES; };
    hint.setActive(false);

    eng::GameObject& noAd = interface::panel(
        scene, canvas, "NoAd", at({0.5f, 0.0f}, {0.0f, 76.0f}, {400.0f, 54.0f}, 45), colors::kWarn, 12.0f);
    label(scene, noAd, "NoAdText", fill(46), "NO VIDEO RIGHT NOW - TRY AGAIN SOON", 20.0f);
    noAd.setActive(false);

    lives.PowerUpSound = sounds.powerUp;
    lives.NoAd = &noAd;
    lives.adShowed = &rewardPanel(scene, canvas, lives);
    return LivesUi{&cash, &hint};
}

} // namespace game::scenes::menu
