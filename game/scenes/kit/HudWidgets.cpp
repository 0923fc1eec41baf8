/*
 * Builds the HUD and game-over pieces out of the interface's labels, buttons, panels and bars, and
 * hands back the parts that a mode updates or wires up later. Nothing is kept between calls, so
 * each call adds new nodes under the given parent. Riding pieces use `kHudLayer` and game-over
 * pieces `kOverLayer`, with small steps added to put text above its background. Pieces that wait
 * for an event are built complete and then switched off.
 */
#include "game/scenes/kit/HudWidgets.h"

#include "engine/components/Image.h"
#include "engine/core/ButtonNames.h"
#include "game/interface/Widgets.h"

namespace game::scenes::kit {

namespace {
using eng::Vec4;
using interface::at;
using interface::fill;
using interface::kHudLayer;
using interface::kOverLayer;
using Align = eng::Label::Align;
} // namespace

RidingControls ridingControls(eng::Scene& s, eng::GameObject& hud, float wheelieSize, float captionWidth,
                              eng::Vec2 toggleSize) {
    RidingControls c;
    c.controlType = &interface::label(s, hud, "ControlTypeLabel", at({0.5f, 1}, {0, -10}, {260, 24}, kHudLayer),
                                      "TOUCH CONTROL", 16);
    // The offset of 40 clears the label below, which starts 10 above the bottom edge and is 24
    // high, so it ends at 34.
    c.toggleControls =
        &interface::button(s, hud, eng::buttons::kControls, at({0.5f, 1}, {0, -40}, toggleSize, kHudLayer),
                           "SWITCH CONTROLS", interface::colors::kTab);
    // The caption added next is a child of this button, so the button has to exist first and the
    // caption follows it when it is moved or hidden.
    c.wheelie = &interface::iconButton(s, hud, eng::buttons::kWheelie,
                                       at({1, 1}, {-24, -24}, {wheelieSize, wheelieSize}, kHudLayer), "wheelie",
                                       Vec4(0.95f, 0.45f, 0.1f, 0.85f));
    // The icon alone reads as "turn back" to some players: name the move under it.
    interface::label(s, c.wheelie->object(), "WheelieCaption",
                     at({0.5f, 1}, {0, -4}, {captionWidth, 22}, kHudLayer + 1), "WHEELIE", 16);
    return c;
}

SteeringButtons steeringButtons(eng::Scene& s, eng::GameObject& canvas) {
    SteeringButtons b;
    // The holder fills the canvas, so the buttons' bottom-left anchor is still the screen's
    // corner, and switching this one node off hides both.
    eng::GameObject& holder = interface::node(s, canvas, "SteerButtons", fill(kHudLayer));
    b.holder = &holder;
    const Vec4 steer{0.15f, 0.5f, 0.95f, 0.8f};
    b.left = &interface::iconButton(s, holder, eng::buttons::kLeft, at({0, 1}, {24, -24}, {112, 112}, kHudLayer),
                                    "left", steer);
    // 152 is the left button's inset of 24 plus its width of 112 and a gap of 16; resizing the
    // buttons means changing it too.
    b.right = &interface::iconButton(s, holder, eng::buttons::kRight, at({0, 1}, {152, -24}, {112, 112}, kHudLayer),
                                     "right", steer);
    return b;
}

eng::Label& coinCounter(eng::Scene& s, eng::GameObject& hud) {
    eng::Label& coins =
        interface::label(s, hud, "CoinLabel", at({1, 0}, {-122, 16}, {140, 40}, kHudLayer), "0", 30, Align::Right);
    coins.color = interface::colors::kYellowText;
    // A radius of 16 on a 32-unit square makes a round coin. It spans 84 to 116 from the right
    // edge, and the count ends at 122, aligned right, so longer numbers grow away from the icon.
    eng::GameObject& icon = interface::panel(s, hud, "CoinIcon", at({1, 0}, {-84, 20}, {32, 32}, kHudLayer),
                                             interface::colors::kGold, 16.0f);
    icon.get<eng::Image>()->icon = "coin";
    return coins;
}

eng::Slider& magnetBar(eng::Scene& s, eng::GameObject& hud, float y) {
    eng::Slider& bar = interface::bar(s, hud, "MagnetBar", at({0, 0}, {16, y}, {200, 16}, kHudLayer), 0.0f, 5.0f,
                                      Vec4(0.95f, 0.2f, 0.25f, 1.0f));
    // The title's left middle is pinned 8 units beyond the bar's right middle. As the bar's child,
    // it appears and disappears with the bar.
    interface::label(s, bar.object(), "MagnetTitle",
                     interface::Place{{1, 0.5f}, {0, 0.5f}, {8, 0}, {120, 20}, kHudLayer}, "MAGNET", 15, Align::Left);
    bar.object().setActive(false);
    return bar;
}

eng::Label& gameOverTitle(eng::Scene& s, eng::GameObject& panel, const char* text, float width, eng::Vec4 accent) {
    eng::Label& title =
        interface::label(s, panel, "GameOverTitle", at({0.5f, 0}, {0, 14}, {width, 42}, kOverLayer + 1), text, 36);
    title.color = accent;
    return title;
}

// Every row uses the same two node names, so keep the returned label: a search by name can't tell
// the rows apart. The two boxes take up 216 from the left and 236 from the right, so they stay
// apart in a panel at least 452 wide.
eng::Label& totalsRow(eng::Scene& s, eng::GameObject& panel, const char* title, float y) {
    interface::label(s, panel, "RowTitle", at({0, 0}, {36, y}, {180, 30}, kOverLayer + 2), title, 22, Align::Left);
    return interface::label(s, panel, "RowValue", at({1, 0}, {-36, y}, {200, 30}, kOverLayer + 2), "", 24,
                            Align::Right);
}

// `inset` is given as positive distances, and the signs turn it inwards at each corner: {20, 16}
// becomes (20, -16) for restart and (-20, -16) for the menu.
GameOverButtons gameOverButtons(eng::Scene& s, eng::GameObject& panel, const char* restartText, eng::Vec2 size,
                                eng::Vec2 inset) {
    GameOverButtons b;
    b.restart = &interface::button(s, panel, "RestartButton", at({0, 1}, {inset.x, -inset.y}, size, kOverLayer + 1),
                                   restartText, interface::colors::kGo);
    b.menu = &interface::button(s, panel, "MenuButton", at({1, 1}, {-inset.x, -inset.y}, size, kOverLayer + 1),
                                "MAIN MENU", interface::colors::kWarn);
    b.menu->answersBack = true; // Esc: back to the menu
    return b;
}

eng::GameObject& tipsCard(eng::Scene& s, eng::GameObject& panel, const char* tip, float fontSize, float y,
                          eng::Vec2 size, float radius) {
    eng::GameObject& card = interface::panel(s, panel, "TipsCard", at({0.5f, 0}, {0, y}, size, kOverLayer + 2),
                                             interface::colors::kModal, radius);
    interface::label(s, card, "Tip", fill(kOverLayer + 3), tip, fontSize);
    card.setActive(false);
    return card;
}

// The banner hangs on the canvas, not on the game-over panel, so it can show without that panel,
// and its layers lie above the tips card's. In its height of 130, the title ends 62 from the top
// and the figure starts at 72.
NewBestBanner newBestBanner(eng::Scene& s, eng::GameObject& canvas, eng::Vec4 panelColor, const char* figureName) {
    NewBestBanner b;
    eng::GameObject& banner = interface::panel(s, canvas, "NewBestBanner",
                                               at({0.5f, 0.3f}, {0, 0}, {440, 130}, kOverLayer + 5), panelColor, 18.0f);
    eng::Label& best =
        interface::label(s, banner, "NewBestTitle", at({0.5f, 0}, {0, 12}, {400, 50}, kOverLayer + 6), "NEW BEST!", 44);
    best.color = interface::colors::kYellowText;
    b.figure = &interface::label(s, banner, figureName, at({0.5f, 1}, {0, -14}, {400, 44}, kOverLayer + 6), "", 36);
    b.banner = &banner;
    banner.setActive(false);
    return b;
}

} // namespace game::scenes::kit
