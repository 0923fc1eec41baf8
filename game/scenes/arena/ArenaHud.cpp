/*
 * Builds the arena's whole interface under one canvas and returns a Hud of pointers into it.
 * buildHud makes the canvas and the on-screen node first, because the helpers attach their widgets
 * to these and then fill in their own part of the Hud. The tutorial, the game-over panel and the
 * lives offer are built up front but left inactive, so showing one later only means activating its
 * root object.
 */
#include "game/scenes/arena/ArenaHud.h"

#include "engine/components/Image.h"
#include "game/common/KeyHints.h"
#include "game/duel/SteerHintText.h"
#include "game/lives/LivesControls.h"
#include "game/interface/Widgets.h"
#include "engine/core/ButtonNames.h"
#include "game/scenes/kit/HudWidgets.h"

namespace game::scenes::arena {

namespace {

using eng::Vec4;
using interface::at;
using interface::fill;
using Align = eng::Label::Align;

using interface::kHudLayer;
using interface::kOverLayer;
// The offer takes three layers from here: 36 for the dim, 37 for the box and 38 for what the box
// holds.
constexpr int kOfferLayer = 36;
using interface::kTutorialLayer;

using interface::iconButton;

void topRow(eng::Scene& s, Hud& h, eng::GameObject& hud, const kit::Palette& p) {
    h.kills =
        &interface::label(s, hud, "KillsLabel", at({0, 0}, {16, 10}, {280, 40}, kHudLayer), "KILLS 0", 34, Align::Left);
    h.points = &interface::label(s, hud, "PointsLabel", at({0, 0}, {18, 50}, {280, 26}, kHudLayer), "POINTS 0", 20,
                                 Align::Left);
    h.points->color = p.hudAccent;
    h.magnet = &kit::magnetBar(s, hud, 84);
    eng::GameObject& clockBox =
        interface::panel(s, hud, "ClockBox", at({0.5f, 0}, {0, 10}, {120, 54}, kHudLayer), p.panel, 14.0f);
    h.clock = &interface::label(s, clockBox, "ClockLabel", fill(kHudLayer + 1), "60", 40);
    h.clock->color = p.hudAccent;
    // The top-centre column stacks downwards: the clock box ends at 10 + 54 = 64, this message
    // runs from 72 to 116 and the speed hint starts at 118, so all three can show at once.
    h.killMessage = &interface::label(s, hud, "KillMessage", at({0.5f, 0}, {0, 72}, {380, 44}, kHudLayer), "", 34);
    h.killMessage->color = interface::colors::kYellowText;
    h.killMessage->object().setActive(false);
    h.speedHint = &interface::hudHint(s, hud, "SpeedHint", at({0.5f, 0}, {0, 118}, {560, 24}, kHudLayer),
                                      "LIGHTNING: THREE SECONDS AT TOP SPEED")
                       .object();
    h.speedHint->setActive(false); // shown while a lightning's boost runs
    // Attached to the canvas rather than the on-screen node, so the count-down can show while the
    // in-match HUD is switched off.
    h.countdown =
        &interface::label(s, *h.canvas, "Countdown", at({0.5f, 0.5f}, {0, -60}, {400, 150}, kHudLayer), "", 120);
    h.countdown->color = interface::colors::kYellowText;
    h.countdown->object().setActive(false);
    h.coins = &kit::coinCounter(s, hud);
}

void buttons(eng::Scene& s, Hud& h, eng::GameObject& hud) {
    const kit::RidingControls riding = kit::ridingControls(s, hud, 112, 110);
    h.controlType = riding.controlType;
    h.toggleControls = riding.toggleControls;
    h.wheelie = riding.wheelie;
    // Named by the shared constant because the keyboard and gamepad find buttons by name. Negative
    // offsets move it inwards from the bottom-right corner: it spans 152 to 248 from the right
    // edge.
    h.jump = &interface::button(s, hud, eng::buttons::kJump, at({1, 1}, {-152, -40}, {96, 96}, kHudLayer), "JUMP",
                                Vec4(0.2f, 0.8f, 0.45f, 0.85f));

    // These are given the canvas, not the on-screen node, so they are switched through their own
    // holder, kept in controls.
    const kit::SteeringButtons steering = kit::steeringButtons(s, *h.canvas);
    h.controls = steering.holder;
    h.left = steering.left;
    h.right = steering.right;
}

void tutorial(eng::Scene& s, Hud& h, const kit::Palette& p) {
    // The dim is the root of the tutorial: the box and its contents sit below it, so switching
    // this one object shows or hides them together.
    eng::GameObject& dim =
        interface::panel(s, *h.canvas, "Tutorial", fill(kTutorialLayer), interface::colors::kDim, 0.0f);
    eng::GameObject& box = interface::panel(s, dim, "TutorialBox",
                                            at({0.5f, 0.5f}, {0, 0}, {580, 330}, kTutorialLayer + 1), p.panel, 18.0f);
    eng::Label& title = interface::label(s, box, "TutorialTitle", at({0.5f, 0}, {0, 18}, {500, 40}, kTutorialLayer + 2),
                                         "HOW TO DUEL", 34);
    title.color = p.hudAccent;
    // Left empty here because the wording depends on how the player steers: SteerHintText gets
    // this label and one text each for buttons and tilt.
    eng::Label& steer =
        interface::label(s, box, "TutorialLine", at({0.5f, 0}, {0, 70}, {540, 30}, kTutorialLayer + 2), "", 19);
    auto& steerWords = steer.object().add<SteerHintText>();
    steerWords.label = &steer;
    steerWords.buttonsText = "Hold the arrows (or A / D) to turn";
    steerWords.tiltText = "Tilt the phone (or A / D) to turn";
    const char* lines[] = {
        "Your bike lays a wall of light: riders who touch it are out",
        "Touching their walls, a block or the edge ends your match",
        "WHEELIE (W) for speed, JUMP (Space) over walls. 60 seconds!",
    };
    // Carries on the steering line's step of 36 from 70: rows at 106, 142 and 178. The last ends
    // at 208 and the button starts at 330 - 18 - 56 = 256, so one more row would still fit.
    float y = 106;
    for (const char* line : lines) {
        common::followKeyHints(
            interface::label(s, box, "TutorialLine", at({0.5f, 0}, {0, y}, {540, 30}, kTutorialLayer + 2), line, 19));
        y += 36;
    }
    h.tutorialDone =
        &interface::button(s, box, eng::buttons::kTutorial, at({0.5f, 1}, {0, -18}, {260, 56}, kTutorialLayer + 2),
                           "GOT IT - FIGHT!", interface::colors::kGo);
    h.tutorial = &dim;
    dim.setActive(false);
}

void gameOver(eng::Scene& s, Hud& h, const kit::Palette& p) {
    eng::GameObject& box = interface::panel(s, *h.canvas, "GameOverPanel",
                                            at({0.5f, 0.5f}, {0, 0}, {470, 420}, kOverLayer), p.panel, 18.0f);
    kit::gameOverTitle(s, box, "MATCH OVER", 420, p.hudAccent);
    h.overInfo = &interface::label(s, box, "GameOverInfo", at({0.5f, 0}, {0, 58}, {420, 30}, kOverLayer + 1), "", 22);
    // Six rows at a step of 24, from 82 to 202. Below them the tip runs from 240 to 274, exactly
    // where the lives button begins (420 - 90 - 56). A seventh row at 226 would have only 14 units
    // before the tip, so adding one means moving what follows.
    h.overKills = &kit::totalsRow(s, box, "KILLS", 82);
    h.overPoints = &kit::totalsRow(s, box, "POINTS", 106);
    h.overBest = &kit::totalsRow(s, box, "BEST POINTS", 130);
    h.overCoins = &kit::totalsRow(s, box, "COINS", 154);
    h.overBonus = &kit::totalsRow(s, box, "BONUS", 178);
    h.overTotal = &kit::totalsRow(s, box, "TOTAL COINS", 202);
    // Tall enough for a fingertip on a phone, clear of the two buttons under it.
    h.lives = &interface::button(s, box, "LivesButton", at({0.5f, 1}, {0, -90}, {260, 56}, kOverLayer + 1), "GET LIVES",
                                 interface::colors::kViolet);
    const kit::GameOverButtons ways = kit::gameOverButtons(s, box, "FIGHT AGAIN", {200, 60}, {24, 22});
    h.restart = ways.restart;
    h.menu = ways.menu;
    // Inside the panel, between the totals and the buttons (above it, the card was cut off
    // by the top of a 16:9 screen).
    h.stuffHolder = &kit::tipsCard(s, box, "TIP: cut across a rider's path, then turn away", 15, 240, {420, 34}, 10.0f);
    h.gameOverPanel = &box;
    box.setActive(false);

    // Attached to the canvas, so hiding the game-over panel does not hide the banner.
    const kit::NewBestBanner banner = kit::newBestBanner(s, *h.canvas, p.panel, "NewBestPoints");
    h.bannerPoints = banner.figure;
    h.bestBanner = banner.banner;
}

void livesOffer(eng::Scene& s, Hud& h, const kit::Palette& p) {
    eng::GameObject& dim =
        interface::panel(s, *h.canvas, "LivesOffer", fill(kOfferLayer), interface::colors::kDim, 0.0f);
    eng::GameObject& box = interface::panel(s, dim, "LivesBox", at({0.5f, 0.5f}, {0, 0}, {420, 340}, kOfferLayer + 1),
                                            interface::colors::kModal, 18.0f);
    eng::Label& title =
        interface::label(s, box, "LivesTitle", at({0.5f, 0}, {0, 14}, {380, 40}, kOfferLayer + 2), "MORE LIVES", 32);
    title.color = p.hudAccent;
    // The count the buttons change, then the purse they spend, each with its name.
    eng::Label& count =
        interface::label(s, box, "LivesCount", at({0.5f, 0}, {0, 56}, {380, 30}, kOfferLayer + 2), "", 24);
    interface::label(s, box, "LivesPurseTitle", at({0, 0}, {60, 90}, {150, 26}, kOfferLayer + 2), "COINS", 20,
                     Align::Left);
    // Shares a row with its title: in the 420 wide box the title spans 60 to 210 and this figure,
    // placed from the right edge, 210 to 360, so they meet without overlapping.
    h.purse = &interface::label(s, box, "LivesPurse", at({1, 0}, {-60, 90}, {150, 26}, kOfferLayer + 2), "0", 22,
                                Align::Right);
    h.purse->color = interface::colors::kYellowText;
    // The five lives here and the 300 coins below are only words; nothing in this function sets
    // either amount, so a change to one must be repeated in its text.
    h.video = &interface::button(s, box, "VideoButton", at({0.5f, 0}, {0, 126}, {320, 52}, kOfferLayer + 2),
                                 "WATCH A VIDEO: +5 LIVES", interface::colors::kViolet);
    h.buyLife = &interface::button(s, box, "BuyLifeButton", at({0.5f, 0}, {0, 186}, {320, 52}, kOfferLayer + 2),
                                   "BUY A LIFE: 300 COINS", interface::colors::kGold);
    // Fits between the purchase button, which ends at 186 + 52 = 238, and the close button, which
    // starts at 340 - 14 - 48 = 278.
    eng::Label& reason =
        interface::label(s, box, "LivesReason", at({0.5f, 0}, {0, 244}, {380, 22}, kOfferLayer + 2), "", 17);
    h.closeOffer = &interface::button(s, box, "CloseLivesButton", at({0.5f, 1}, {0, -14}, {200, 48}, kOfferLayer + 2),
                                      "CLOSE", interface::colors::kWarn);
    h.closeOffer->answersBack = true;      // Esc: back to the result
    // Must follow the creation of both buttons, since it copies their pointers from the Hud. The
    // count and reason labels are not in the Hud, so this component is what reaches them.
    auto& look = dim.add<LivesControls>(); // greys what would do nothing and says why
    look.buy = h.buyLife;
    look.video = h.video;
    look.reason = &reason;
    look.count = &count;
    look.countPrefix = "LIVES ";
    h.livesOffer = &dim;
    dim.setActive(false);
}

} // namespace

Hud buildHud(eng::Scene& scene, const kit::Palette& palette) {
    Hud h;
    h.canvas = &interface::canvas(scene);
    // The scaler GAds sets to screen height / 450 at start-up.
    h.scaler = h.canvas->get<eng::UiScaler>();
    // Adds a scaler only when the canvas has none, so an existing one is reused and h.scaler is
    // set either way.
    if (!h.scaler) h.scaler = &h.canvas->add<eng::UiScaler>();
    h.onScreen = &interface::node(scene, *h.canvas, "OnScreenHud", fill(kHudLayer));
    topRow(scene, h, *h.onScreen, palette);
    buttons(scene, h, *h.onScreen);
    h.pause = addPauseWidgets(scene, *h.canvas, true);
    tutorial(scene, h, palette);
    gameOver(scene, h, palette);
    livesOffer(scene, h, palette);
    return h;
}

} // namespace game::scenes::arena
