/*
 * Builds the pause interface as one tree: a holder with the pause button and the panel, and in the
 * panel a box with the title and the other buttons. Layers rise with the nesting, from 50 for the
 * pause button to 53 for the contents of the box, so the dimmed panel covers the button and the
 * box lies above the panel. addPauseUi then puts a GuiController on the holder and connects clicks
 * and references to it.
 */
#include "game/interface/PauseUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interface/GuiController.h"
#include "game/interface/Widgets.h"
#include "engine/core/ButtonNames.h"

namespace game {

namespace {

/// Drawn above the in-run HUD and steering buttons.
constexpr int kPauseLayer = 50;

/// The sensitivity row: its title and an interactable slider under it.
eng::Slider& sensitivityRow(eng::Scene& scene, eng::GameObject& box, float y, float minValue, float maxValue) {
    using namespace interface;
    label(scene, box, "SensitivityTitle", at({0.5f, 0.0f}, {0.0f, y}, {280.0f, 24.0f}, kPauseLayer + 3), "STEERING",
          18.0f);
    eng::Slider& s =
        bar(scene, box, "SensitivitySlider", at({0.5f, 0.0f}, {0.0f, y + 30.0f}, {260.0f, 22.0f}, kPauseLayer + 3),
            minValue, maxValue, colors::kAction);
    s.interactable = true;
    // bar() leaves the value at the minimum, so the slider is moved to the middle: a range of 0.5
    // to 4.0 starts at 2.25.
    s.value = (minValue + maxValue) * 0.5f;
    return s;
}

} // namespace

PauseWidgets addPauseWidgets(eng::Scene& scene, eng::GameObject& canvas, bool withSensitivity, float sensitivityMin,
                             float sensitivityMax) {
    using namespace interface;
    PauseWidgets w;
    w.holder = &node(scene, canvas, "PauseUi", fill(kPauseLayer));
    w.pause = &button(scene, *w.holder, eng::buttons::kPause,
                      at({1.0f, 0.0f}, {-12.0f, 12.0f}, {64.0f, 64.0f}, kPauseLayer), "", colors::kAction);
    w.pause->icon = "pause";

    w.panel = &interface::panel(scene, *w.holder, "PausePanel", fill(kPauseLayer + 1), colors::kDim, 0.0f);
    // The sensitivity row needs 64 more pixels, added both to the box height and to the menu
    // button's offset. The gap under the menu button is therefore 34 either way: 330 - (234 + 62)
    // or 394 - (298 + 62).
    const float extra = withSensitivity ? 64.0f : 0.0f;
    eng::GameObject& box = interface::panel(scene, *w.panel, "PauseBox",
                                            at({0.5f, 0.5f}, {0.0f, 0.0f}, {380.0f, 330.0f + extra}, kPauseLayer + 2),
                                            colors::kModal, 18.0f);
    eng::Label& title = label(scene, box, "PauseTitle",
                              at({0.5f, 0.0f}, {0.0f, 22.0f}, {340.0f, 44.0f}, kPauseLayer + 3), "PAUSED", 38.0f);
    title.color = colors::kYellowText;

    const eng::Vec2 buttonSize{280.0f, 62.0f};
    w.resume = &button(scene, box, eng::buttons::kResume, at({0.5f, 0.0f}, {0.0f, 86.0f}, buttonSize, kPauseLayer + 3),
                       "RESUME", colors::kGo);
    w.resume->icon = "play";
    w.resume->answersBack = true; // Esc resumes
    w.soundLabel =
        &labelledButton(scene, box, "SoundButton", at({0.5f, 0.0f}, {0.0f, 160.0f}, buttonSize, kPauseLayer + 3),
                        colors::kAction, 24.0f);
    w.soundLabel->text = "SOUND ON";
    if (withSensitivity) w.sensitivity = &sensitivityRow(scene, box, 230.0f, sensitivityMin, sensitivityMax);
    w.menu = &button(scene, box, "MainMenuButton",
                     at({0.5f, 0.0f}, {0.0f, 234.0f + extra}, buttonSize, kPauseLayer + 3), "MAIN MENU", colors::kWarn);
    w.menu->icon = "menu";
    // Hides the box and its buttons along with the panel. The pause button hangs on the holder
    // instead, so it stays visible.
    w.panel->setActive(false);
    return w;
}

PauseUi addPauseUi(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& controls) {
    const PauseWidgets w = addPauseWidgets(scene, canvas);
    auto& gui = w.holder->add<GuiController>();
    // Capturing gui by reference binds to the component itself, not to the local name, so the
    // handlers outlive this function for as long as the component exists.
    w.pause->bindClick([&gui] { gui.PauseTheGame(); });
    w.resume->bindClick([&gui] { gui.resumeGame(); });
    // labelledButton returns the label, but it puts the button on the same object, so this lookup
    // finds it.
    w.soundLabel->object().get<eng::Button>()->bindClick([&gui] { gui.MusicToggle(); });
    w.menu->bindClick([&gui] { gui.MainMenu(); });

    gui.TheControls = &controls;
    gui.PauseHolder = w.panel;
    gui.PauseBtn = &w.pause->object();
    gui.musicText = w.soundLabel;
    return PauseUi{&gui, &w.pause->object(), w.panel};
}

} // namespace game
