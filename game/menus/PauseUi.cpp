/*
 * Builds the pause button and the hidden panel around one GuiController: clicks go to the
 * controller, which in turn gets references to the objects it works on. The controller is added
 * first because each click handler refers to it, and its references are filled in last, once those
 * objects exist.
 */
#include "game/menus/PauseUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/menus/GuiController.h"
#include "game/menus/MenuWidgets.h"

namespace game {

namespace {

/// Drawn above the in-run HUD and steering buttons.
constexpr int kPauseLayer = 50;

} // namespace

PauseUi addPauseUi(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& controls)
{
    using namespace menus;
    eng::GameObject& holder = node(scene, canvas, "PauseUi", fill(kPauseLayer));
    auto& gui = holder.add<GuiController>();

    eng::Button& pause = button(scene, holder, "PauseButton", at({1.0f, 0.0f}, {-12.0f, 12.0f}, {64.0f, 64.0f}, kPauseLayer),
                                "", colors::kAction);
    pause.icon = "pause";
    // Captures the controller by reference, so it must live as long as this button can be clicked;
    // both sit under the holder.
    pause.bindClick([&gui] { gui.PauseTheGame(); });

    // One layer above the pause button, so the dimmed screen is drawn over it; the box and its
    // contents take layers 52 and 53.
    eng::GameObject& pausePanel = menus::panel(scene, holder, "PausePanel", fill(kPauseLayer + 1), colors::kDim, 0.0f);
    eng::GameObject& box = menus::panel(scene, pausePanel, "PauseBox", at({0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 330.0f}, kPauseLayer + 2),
                                     colors::kModal, 18.0f);
    eng::Label& title = label(scene, box, "PauseTitle", at({0.5f, 0.0f}, {0.0f, 22.0f}, {340.0f, 44.0f}, kPauseLayer + 3),
                              "PAUSED", 38.0f);
    title.color = colors::kYellowText;

    const eng::Vec2 buttonSize{280.0f, 62.0f};
    eng::Button& resume = button(scene, box, "ResumeButton", at({0.5f, 0.0f}, {0.0f, 86.0f}, buttonSize, kPauseLayer + 3),
                                 "RESUME", colors::kGo);
    resume.icon = "play";
    resume.bindClick([&gui] { gui.resumeGame(); });

    // The three buttons start 74 apart (86, 160, 234) and are 62 high, which leaves gaps of 12.
    eng::Label& sound = labelledButton(scene, box, "SoundButton", at({0.5f, 0.0f}, {0.0f, 160.0f}, buttonSize, kPauseLayer + 3),
                                       colors::kAction, 24.0f);
    sound.text = "SOUND ON";
    // The call above returned the label, so the button is fetched from the label's object, which
    // must carry one.
    sound.object().get<eng::Button>()->bindClick([&gui] { gui.MusicToggle(); });

    eng::Button& menu = button(scene, box, "MainMenuButton", at({0.5f, 0.0f}, {0.0f, 234.0f}, buttonSize, kPauseLayer + 3),
                               "MAIN MENU", colors::kWarn);
    menu.icon = "menu";
    menu.bindClick([&gui] { gui.MainMenu(); });
    pausePanel.setActive(false);

    gui.TheControls = &controls;
    gui.PauseHolder = &pausePanel;
    gui.PauseBtn = &pause.object();
    gui.musicText = &sound;
    return PauseUi{&gui, &pause.object(), &pausePanel};
}

} // namespace game
