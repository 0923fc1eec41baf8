#pragma once
// Builders for the interface pieces the menu and the in-run pause screen are made of: an
// element placed inside its parent's rectangle (450-pixel-high reference space, origin
// top-left), panels, labels, buttons and bars, in the game's bright palette.
#include <string>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game::interface {

/// The interface palette: saturated fills with white outlined text.
namespace colors {
inline constexpr eng::Vec4 kPanel{0.06f, 0.09f, 0.18f, 0.82f};
inline constexpr eng::Vec4 kModal{0.05f, 0.07f, 0.14f, 0.94f};
inline constexpr eng::Vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr eng::Vec4 kGo{0.10f, 0.72f, 0.30f, 1.0f};     ///< start / confirm
inline constexpr eng::Vec4 kAction{0.12f, 0.52f, 0.95f, 1.0f}; ///< ordinary buttons
inline constexpr eng::Vec4 kGold{0.98f, 0.74f, 0.10f, 1.0f};   ///< coins, buying
inline constexpr eng::Vec4 kTab{0.30f, 0.34f, 0.48f, 1.0f};    ///< tab buttons
inline constexpr eng::Vec4 kWarn{0.92f, 0.30f, 0.22f, 1.0f};   ///< quit, close
inline constexpr eng::Vec4 kViolet{0.58f, 0.32f, 0.92f, 1.0f}; ///< videos and rewards
inline constexpr eng::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr eng::Vec4 kYellowText{1.0f, 0.88f, 0.25f, 1.0f};
inline constexpr eng::Vec4 kShort{1.0f, 0.38f, 0.32f, 1.0f}; ///< a price the purse cannot pay
} // namespace colors

/// Where an element sits in its parent: `anchor` in the parent and `pivot` in the element
/// (both (0,0) top-left .. (1,1) bottom-right), `offset` from the anchor, `size` (a zero
/// component stretches to the parent).
struct Place {
    eng::Vec2 anchor{0.5f, 0.5f};
    eng::Vec2 pivot{0.5f, 0.5f};
    eng::Vec2 offset{0.0f};
    eng::Vec2 size{100.0f, 30.0f};
    int layer = 0;
};

/// Hangs from the parent's corner or edge at `anchor`, with the same pivot.
[[nodiscard]] Place at(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, int layer = 0);
/// Fills the parent.
[[nodiscard]] Place fill(int layer = 0);

/// Layers of a run's interface, shared by every riding scene: the HUD, the panels over it
/// (pause, game over, results), and the tutorial card above both.
inline constexpr int kHudLayer = 10;
inline constexpr int kOverLayer = 30;
inline constexpr int kTutorialLayer = 40;

/// Layer of the "turn your device" card: above the game's interface, below ad overlays.
inline constexpr int kTurnDeviceLayer = 5000;
/// The strip that shows what a sound tells (SoundCaptions.h): over the riding HUD, under
/// the pause panel.
inline constexpr int kCaptionLayer = 45;

/// The root of a scene's interface, named "Canvas", filling the screen, with the "turn your
/// device" card a portrait screen shows (TurnDeviceNotice). It carries no
/// interface scaler (eng::UiScaler): without one the interface follows the window, at
/// screen height / 450 on every frame, through resizes and fullscreen. A scene that wants
/// a scaler adds its own (the endless HUD does, for GAds to set at start-up).
eng::GameObject& canvas(eng::Scene& scene);
/// An empty element (a holder of other elements).
eng::GameObject& node(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place);
/// A coloured rectangle.
eng::GameObject& panel(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                       eng::Vec4 color, float rounding = 10.0f);
/// A text label.
eng::Label& label(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place, std::string text,
                  float fontSize = 20.0f, eng::Label::Align align = eng::Label::Align::Center);
/// Font size of a run's hint lines (what a power-up does): on a phone held sideways about 16
/// CSS pixels, and opaque white, outlined like every label, over whatever the track shows.
inline constexpr float kHudHintSize = 18.0f;
/// A hint line of a run's HUD, `place` at least kHudHintSize + 6 high.
eng::Label& hudHint(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place, std::string text,
                    eng::Label::Align align = eng::Label::Align::Center);
/// A button with a caption (empty for buttons whose text is a label of their own).
eng::Button& button(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                    std::string caption, eng::Vec4 color);
/// A button that shows an icon (a name the interface drawer knows) instead of a caption.
eng::Button& iconButton(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                        const char* icon, eng::Vec4 color);
/// A button whose text is a label on the button's own object (so hiding the label's
/// object hides the button); returns that label.
eng::Label& labelledButton(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                           eng::Vec4 color, float fontSize = 20.0f);
/// A display bar.
eng::Slider& bar(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place, float minValue,
                 float maxValue, eng::Vec4 fill);

} // namespace game::interface
