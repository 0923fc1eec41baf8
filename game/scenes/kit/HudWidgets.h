#pragma once
// The pieces of a riding HUD that every mode shows the same way, built once for all of them
// (a fix to one, at a phone's size say, is made here): the riding controls, the steering
// buttons, the coin counter, the magnet bar, the game-over title and totals, and the new-best
// banner. Each mode's HUD (endless/Hud.cpp, arena/ArenaHud.cpp, levels/LevelHud.cpp and the
// workshop's ride) composes them with its own figures. Layout is in the interface's 450-pixel-high reference frame.
#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game::scenes::kit {

/// The bottom row's middle and right: the control-mode label ("TOUCH CONTROL"), the
/// "SWITCH CONTROLS" button ("ControlsButton", `toggleSize`) and the wheelie button
/// ("WheelieButton", `wheelieSize` square in the bottom-right corner) with its caption
/// `captionWidth` wide.
struct RidingControls {
    eng::Label* controlType = nullptr;
    eng::Button* toggleControls = nullptr;
    eng::Button* wheelie = nullptr;
};
RidingControls ridingControls(eng::Scene& s, eng::GameObject& hud, float wheelieSize, float captionWidth,
                              eng::Vec2 toggleSize = {190, 40});

/// The steering buttons ("LeftButton", "RightButton") bottom left, under their own holder
/// "SteerButtons" on the canvas, which tilt steering hides.
struct SteeringButtons {
    eng::GameObject* holder = nullptr;
    eng::Button* left = nullptr;
    eng::Button* right = nullptr;
};
SteeringButtons steeringButtons(eng::Scene& s, eng::GameObject& canvas);

/// The coin counter top right: the count ("CoinLabel", "0") and the coin icon.
eng::Label& coinCounter(eng::Scene& s, eng::GameObject& hud);

/// The magnet's time bar ("MagnetBar", 0..5 s) with its title, `y` from the top; hidden
/// until a magnet is taken.
eng::Slider& magnetBar(eng::Scene& s, eng::GameObject& hud, float y);

/// The game-over panel's title ("GameOverTitle"), `width` wide, in the accent colour.
eng::Label& gameOverTitle(eng::Scene& s, eng::GameObject& panel, const char* text, float width, eng::Vec4 accent);

/// One row of the game-over panel's totals, `y` from its top: `title` on the left
/// ("RowTitle") and the figure on the right, the label returned ("RowValue", empty).
eng::Label& totalsRow(eng::Scene& s, eng::GameObject& panel, const char* title, float y);

/// The game-over panel's two ways on, `size` each and `inset` in from its bottom corners:
/// "RestartButton" (`restartText`) bottom left and "MenuButton" ("MAIN MENU", which Esc
/// presses) bottom right.
struct GameOverButtons {
    eng::Button* restart = nullptr;
    eng::Button* menu = nullptr;
};
GameOverButtons gameOverButtons(eng::Scene& s, eng::GameObject& panel, const char* restartText, eng::Vec2 size,
                                eng::Vec2 inset);

/// The game-over panel's tip ("TipsCard", hidden, with one "Tip" line of `tip` at
/// `fontSize`), `size` wide and tall, centred `y` from the panel's top, corners `radius`.
eng::GameObject& tipsCard(eng::Scene& s, eng::GameObject& panel, const char* tip, float fontSize, float y,
                          eng::Vec2 size, float radius);

/// The new best's banner ("NewBestBanner", hidden) over the middle of the screen: "NEW
/// BEST!" and the figure beaten, a label called `figureName`.
struct NewBestBanner {
    eng::GameObject* banner = nullptr;
    eng::Label* figure = nullptr;
};
NewBestBanner newBestBanner(eng::Scene& s, eng::GameObject& canvas, eng::Vec4 panelColor, const char* figureName);

} // namespace game::scenes::kit
