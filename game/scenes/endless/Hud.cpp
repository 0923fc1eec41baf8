/*
 * Builds the endless run's interface on one canvas and gathers the widgets in a Hud for other code
 * to drive. Each helper fills in its own part of that struct: the riding display first, then
 * pause, tutorial and game over. The tutorial and game-over panels are built whole but switched
 * off, so showing one means activating a single object. The texts set here are mostly starting
 * values; nothing in these builders updates them during a run.
 */
#include "game/scenes/endless/Hud.h"

#include "engine/components/Image.h"
#include "game/common/KeyHints.h"
#include "game/endless/TutorialCard.h"
#include "game/interface/GuiController.h"
#include "game/interface/Widgets.h"
#include "game/interface/PauseUi.h"
#include "game/interface/SlideIn.h"
#include "engine/core/ButtonNames.h"
#include "game/scenes/kit/HudWidgets.h"

namespace game::scenes::endless {

namespace {

using eng::Vec2;
using eng::Vec4;
using interface::at;
using interface::fill;
using Align = eng::Label::Align;

using interface::kHudLayer;
using interface::kOverLayer;
using interface::kTutorialLayer;

using interface::iconButton;

void runHud(eng::Scene& s, Hud& h, const kit::Palette& p) {
    eng::GameObject& hud = interface::node(s, *h.canvas, "OnScreenHud", fill(kHudLayer));
    h.onScreen = &hud;
    h.distance =
        &interface::label(s, hud, "DistanceLabel", at({0, 0}, {16, 10}, {280, 40}, kHudLayer), "0 M", 34, Align::Left);
    h.score =
        &interface::label(s, hud, "ScoreLabel", at({0, 0}, {16, 50}, {280, 28}, kHudLayer), "SCORE 0", 22, Align::Left);
    h.boost = &interface::bar(s, hud, "BoostBar", at({0, 0}, {16, 86}, {200, 16}, kHudLayer), 0.0f, 10.0f, p.hudAccent);
    // A child of the bar, so it moves and hides with it. It is pinned to the bar's right edge,
    // which puts its left side at 16 + 200 + 8 = 224.
    interface::label(s, h.boost->object(), "BoostTitle",
                     interface::Place{{1, 0.5f}, {0, 0.5f}, {8, 0}, {120, 20}, kHudLayer}, "BOOST", 15, Align::Left);
    h.magnet = &kit::magnetBar(s, hud, 110);

    h.coins = &kit::coinCounter(s, hud);

    h.nearMiss = &interface::label(s, hud, "NearMissLabel", at({0.5f, 0}, {0, 64}, {380, 40}, kHudLayer), "", 30);
    h.nearMiss->color = interface::colors::kYellowText;
    // Starts empty and hidden, so whatever reports a near miss has to set the words and switch the
    // object on.
    h.nearMiss->object().setActive(false);
    // A quiet reminder under the bars, out of the way of the near-miss streak at the top.
    h.speedHint = &interface::hudHint(s, hud, "SpeedHint", at({0, 0}, {16, 132}, {400, 24}, kHudLayer),
                                      "LIGHTNING: SMASH CRATES AND FIRE", Align::Left)
                       .object();

    const kit::RidingControls riding = kit::ridingControls(s, hud, 124, 120);
    h.controlType = riding.controlType;
    h.toggleControls = riding.toggleControls;
    h.wheelie = riding.wheelie;
    h.rewind = &iconButton(s, hud, eng::buttons::kRewind, at({1, 0}, {-12, 90}, {64, 64}, kHudLayer), "rewind",
                           interface::colors::kViolet);
    // One layer above the button it belongs to, so that the count is drawn over the icon.
    h.rewindCount =
        &interface::label(s, h.rewind->object(), "RewindCount", at({0, 1}, {-8, 8}, {30, 26}, kHudLayer + 1), "0", 20);

    // These hang from the canvas, not from OnScreenHud, so hiding h.onScreen leaves them up;
    // h.controls has to be switched separately.
    const kit::SteeringButtons steering = kit::steeringButtons(s, *h.canvas);
    h.controls = steering.holder;
    h.left = steering.left;
    h.right = steering.right;
}

// The dim backdrop is the parent of the whole card, so h.tutorial switches everything at once.
// Backdrop, box and contents each take a higher layer, which keeps the words in front.
void tutorial(eng::Scene& s, Hud& h, const kit::Palette& p) {
    eng::GameObject& dim =
        interface::panel(s, *h.canvas, "Tutorial", fill(kTutorialLayer), interface::colors::kDim, 0.0f);
    // Opaque, so the HUD behind it (near-miss streak, hints) never shows through the words.
    eng::GameObject& box =
        interface::panel(s, dim, "TutorialBox", at({0.5f, 0.5f}, {0, 0}, {620, 350}, kTutorialLayer + 1),
                         eng::Vec4(p.panel.x, p.panel.y, p.panel.z, 1.0f), 18.0f);
    eng::Label& title = interface::label(s, box, "TutorialTitle", at({0.5f, 0}, {0, 16}, {560, 40}, kTutorialLayer + 2),
                                         "HOW TO RIDE", 34);
    title.color = p.hudAccent;
    // The first line follows the control mode (TutorialCard); the others hold in both.
    const char* lines[] = {
        "",
        "Hold WHEELIE (W or Space) for a boost: it drains the bar",
        "Discs refill the bar, lightning smashes crates and fire",
        "The drone behind you is faster than you: boost away!",
        "Hold REWIND (R) to wind time back; pause top right (Esc)",
    };
    float y = 66;
    eng::Label* steer = nullptr;
    for (const char* line : lines) {
        eng::Label& l =
            interface::label(s, box, "TutorialLine", at({0.5f, 0}, {0, y}, {580, 30}, kTutorialLayer + 2), line, 19);
        // Only the first pass finds steer null, so the steering line must stay first in the list.
        // It is also kept out of followKeyHints, as TutorialCard writes its words.
        if (!steer) steer = &l;
        else common::followKeyHints(l);
        y += 36;
    }
    steer->color = interface::colors::kYellowText;
    eng::Label& switchCaption = interface::labelledButton(
        s, box, "TutorialSwitch", at({0, 1}, {24, -20}, {290, 60}, kTutorialLayer + 2), interface::colors::kTab, 18);
    // labelledButton returns the caption, so the button is fetched from the object they share.
    h.tutorialSwitch = switchCaption.object().get<eng::Button>();
    h.tutorialDone =
        &interface::button(s, box, eng::buttons::kTutorial, at({1, 1}, {-24, -20}, {260, 60}, kTutorialLayer + 2),
                           "GOT IT - RIDE!", interface::colors::kGo);
    auto& card = dim.add<TutorialCard>();
    card.steerLine = steer;
    card.switchCaption = &switchCaption;
    h.tutorial = &dim;
    dim.setActive(false);
}

/// The game-over panel stands at the right, clear of the centre where the crash camera
/// circles the wreck, and slides in once the crash has been seen.
constexpr eng::Vec2 kOverSize{380, 420};
constexpr float kOverSlideDelay = 0.8f; // real seconds of crash picture before it moves
// Added to the delay, this brings the panel to rest 0.8 + 0.45 = 1.25 s after the wait begins.
constexpr float kOverSlideSeconds = 0.45f;

void gameOver(eng::Scene& s, Hud& h, const kit::Palette& p) {
    eng::GameObject& box = interface::panel(s, *h.canvas, "GameOverPanel",
                                            at({1.0f, 0.5f}, {-16, 0}, kOverSize, kOverLayer), p.panel, 18.0f);
    kit::gameOverTitle(s, box, "GAME OVER", 340, p.hudAccent);
    h.overDistance =
        &interface::label(s, box, "GameOverDistance", at({0.5f, 0}, {0, 58}, {340, 34}, kOverLayer + 1), "", 28);
    // The rows step by 32 from 100 to 228. One more would start at 260 and run into the tip card
    // at 270.
    h.overScore = &kit::totalsRow(s, box, "SCORE", 100);
    h.overCoins = &kit::totalsRow(s, box, "COINS", 132);
    h.overBonus = &kit::totalsRow(s, box, "BONUS", 164);
    h.overTotal = &kit::totalsRow(s, box, "TOTAL COINS", 196);
    h.overBest = &kit::totalsRow(s, box, "BEST", 228);
    const kit::GameOverButtons ways = kit::gameOverButtons(s, box, "RIDE AGAIN", {162, 60}, {20, 18});
    h.restart = ways.restart;
    h.menu = ways.menu;
    // Inside the panel, between the totals and the buttons: a tap on the crash picture
    // (not on the panel) shows or hides it.
    h.stuffHolder = &kit::tipsCard(s, box, "TIP: wheelie early, the drone falls back", 16, 270, {348, 52}, 12.0f);
    h.gameOverPanel = &box;
    box.setActive(false);
    // The slide sits on the canvas rather than on the panel, so it is on an active object while
    // its target is still switched off.
    auto& slide = h.canvas->add<SlideIn>();
    slide.target = &box;
    // 380 + 40 = 420 is more than the panel's width, so it starts wholly beyond the right edge of
    // the screen.
    slide.from = {kOverSize.x + 40, 0};
    slide.delay = kOverSlideDelay;
    slide.duration = kOverSlideSeconds;

    // The banner hangs from the canvas, so it neither slides nor hides with the game-over panel.
    const kit::NewBestBanner banner = kit::newBestBanner(s, *h.canvas, p.panel, "NewBestScore");
    h.bannerScore = banner.figure;
    h.bestBanner = banner.banner;
}

} // namespace

Hud buildHud(eng::Scene& scene, const kit::Palette& palette) {
    Hud h;
    h.canvas = &interface::canvas(scene);
    // The scaler GAds sets to screen height / 450 at start-up.
    h.scaler = h.canvas->get<eng::UiScaler>();
    // A scaler is added only if the canvas has none, so there are never two for GAds and the
    // layout to disagree over.
    if (!h.scaler) h.scaler = &h.canvas->add<eng::UiScaler>();
    runHud(scene, h, palette);
    // Has to follow runHud, which sets the h.controls dereferenced here; before it that pointer is
    // still unset.
    const PauseUi pause = addPauseUi(scene, *h.canvas, *h.controls);
    h.pause = pause.controller;
    h.pauseButton = pause.pauseButton;
    tutorial(scene, h, palette);
    gameOver(scene, h, palette);
    return h;
}

} // namespace game::scenes::endless
