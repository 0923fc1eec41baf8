#include "game/scenes/levels/LevelHud.h"

#include <string>

#include "game/levels/GameOverCS.h"
#include "game/interface/GuiController.h"
#include "game/interface/Widgets.h"
#include "game/interface/PauseUi.h"
#include "game/scenes/SceneTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/ButtonNames.h"
#include "game/scenes/kit/HudWidgets.h"

namespace game::scenes::levels {

namespace {

using eng::Vec4;
using interface::at;
using interface::fill;
using Align = eng::Label::Align;

using interface::kHudLayer;
using interface::kOverLayer;

using interface::iconButton;

eng::Slider& progressBar(eng::Scene& s, eng::GameObject& hud, const char* name, const char* title, float y,
                         float length, Vec4 color) {
    eng::Slider& bar = interface::bar(s, hud, name, at({0, 0}, {70, y}, {260, 18}, kHudLayer), 0.0f, length, color);
    interface::label(s, bar.object(), std::string(name) + "Title",
                     interface::Place{{0, 0.5f}, {1, 0.5f}, {-8, 0}, {60, 20}, kHudLayer}, title, 16, Align::Right);
    return bar;
}

/// The level's title under the place badge and the countdown's number in the middle, both
/// up only while the racers wait on the line (RaceCountdown takes them down at GO).
void startCount(eng::Scene& s, LevelHud& h, const LevelSpec& level) {
    const kit::Palette& p = level.palette;
    eng::GameObject& card =
        interface::panel(s, *h.canvas, "TitleCard", at({0.5f, 0}, {0, 102}, {400, 38}, kHudLayer + 2), p.panel, 12.0f);
    interface::label(s, card, "TitleText", fill(kHudLayer + 3), level.title, 24).color = p.hudAccent;
    h.titleCard = &card;
    h.countText =
        &interface::label(s, *h.canvas, "CountText", at({0.5f, 0.5f}, {0, -10}, {240, 120}, kHudLayer + 2), "3", 96);
    h.countText->color = interface::colors::kYellowText;
}

void raceHud(eng::Scene& s, LevelHud& h, const LevelSpec& level) {
    const kit::Palette& p = level.palette;
    eng::GameObject& hud = interface::node(s, *h.canvas, "OnScreenHud", fill(kHudLayer));
    h.onScreen = &hud;
    h.playerProgress = &progressBar(s, hud, "PlayerProgress", "YOU", 18, level.length, p.hudAccent);
    h.rivalProgress = &progressBar(s, hud, "RivalProgress", "RIVAL", 44, level.length, Vec4(0.9f, 0.2f, 0.2f, 1.0f));
    eng::GameObject& badge =
        interface::panel(s, hud, "PlaceBadge", at({0.5f, 0}, {0, 12}, {96, 84}, kHudLayer), p.panel, 16.0f);
    interface::label(s, badge, "PlaceTitle", at({0.5f, 0}, {0, 4}, {90, 18}, kHudLayer + 1), "PLACE", 14);
    h.place = &interface::label(s, badge, "PlaceLabel", at({0.5f, 1}, {0, -2}, {90, 60}, kHudLayer + 1), "2", 52);
    h.place->color = interface::colors::kYellowText;

    const kit::RidingControls riding = kit::ridingControls(s, hud, 124, 120);
    h.controlType = riding.controlType;
    h.toggleControls = riding.toggleControls;
    h.wheelie = riding.wheelie;

    const kit::SteeringButtons steering = kit::steeringButtons(s, *h.canvas);
    h.controls = steering.holder;
    h.left = steering.left;
    h.right = steering.right;

    startCount(s, h, level);
}

void resultPanel(eng::Scene& s, LevelHud& h, const LevelSpec& level) {
    const kit::Palette& p = level.palette;
    eng::GameObject& box =
        interface::panel(s, *h.canvas, "ResultPanel", at({0.5f, 0.5f}, {0, 0}, {500, 330}, kOverLayer), p.panel, 18.0f);
    h.winLose = &interface::label(s, box, "WinLose", at({0.5f, 0}, {0, 16}, {460, 50}, kOverLayer + 1), "CRASHED", 42);
    // White: the same label reads "CRASHED", "YOU   LOSE" or "YOU   WON" (an accent colour
    // such as a green level's made a crash look like a win).
    h.winLose->color = interface::colors::kWhite;
    h.posText = &interface::label(s, box, "PosText", at({0.5f, 0}, {0, 72}, {460, 40}, kOverLayer + 1), "", 32);
    eng::GameObject& reward = interface::panel(
        s, box, "RewardCoins", at({0.5f, 0}, {0, 120}, {360, 46}, kOverLayer + 1), interface::colors::kModal, 12.0f);
    interface::label(s, reward, "RewardText", fill(kOverLayer + 2),
                     "FIRST WIN  +" + std::to_string(game::levels::firstWinReward(level.number)) + " COINS", 24)
        .color = interface::colors::kYellowText;
    reward.setActive(false);
    h.rewardCoins = &reward;
    // Level 1's previous scene is the menu, which MAIN MENU already reaches (and only that
    // button puts the time scale back to 1 after a crash), so level 1 shows no BACK, and
    // its two buttons are centred as a pair.
    const bool back = level.number != 1;
    const float restartX = back ? 0.0f : -80.0f, nextX = back ? 160.0f : 90.0f;
    h.previous =
        &interface::button(s, box, "PreviousLevelButton", at({0.5f, 1}, {-160, -86}, {140, 54}, kOverLayer + 1), "BACK",
                           interface::colors::kTab);
    h.previous->object().setActive(back);
    h.restart = &interface::button(s, box, "RestartButton", at({0.5f, 1}, {restartX, -86}, {160, 54}, kOverLayer + 1),
                                   "RACE AGAIN", interface::colors::kWarn);
    h.next = &interface::button(s, box, "NextLevelButton", at({0.5f, 1}, {nextX, -86}, {140, 54}, kOverLayer + 1),
                                level.number == kLevelCount ? "ENDLESS" : "NEXT", interface::colors::kGo);
    h.menu = &interface::button(s, box, "MenuButton", at({0.5f, 1}, {0, -18}, {200, 50}, kOverLayer + 1), "MAIN MENU",
                                interface::colors::kTab);
    h.menu->answersBack = true; // Esc: back to the menu
    box.setActive(false);
    h.resultPanel = &box;
}

} // namespace

LevelHud buildLevelHud(eng::Scene& scene, const LevelSpec& level) {
    LevelHud h;
    h.canvas = &interface::canvas(scene);
    h.scaler = &h.canvas->add<eng::UiScaler>(); // screen height / 450, set by the rider's GAds
    raceHud(scene, h, level);
    const PauseUi pause = addPauseUi(scene, *h.canvas, *h.controls);
    h.pauseButton = pause.pauseButton;
    resultPanel(scene, h, level);
    eng::Ref<GuiController> gui(pause.controller);
    eng::Engine* engine = &scene.engine();
    h.menu->bindClick([gui, engine] {
        if (gui) gui->MainMenu();
        else engine->loadScene(kMenuScene);
    });
    return h;
}

} // namespace game::scenes::levels
