// Input devices: keys working the named on-screen buttons, focus loss, the gamepad, and
// the device acceleration from the accelerometer, the stick or the emulated tilt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/Image.h"
#include "engine/components/UiRect.h"
#include "engine/platform/ButtonBindings.h"
#include "engine/platform/DeviceInput.h"
#include "engine/platform/NamedButtons.h"
#include "engine/platform/TiltEmulator.h"
#include "engine/ui/UiLayout.h"
#include "game/scenes/arena/ArenaScene.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;
using Events = std::vector<std::string>;

// Stands in for the devices that are polled. A test changes these fields between frames and
// DeviceInput reads them through its pointer, while keys, fingers and pad buttons arrive as event
// calls instead. An accel without a value means there is no sensor.
struct FakeDevices : eng::DeviceReadings {
    bool pad = false;
    float stick = 0;
    std::optional<eng::Vec3> accel;
    bool gamepadConnected() const override { return pad; }
    float stickX() const override { return stick; }
    std::optional<eng::Vec3> accelerometer() const override { return accel; }
};

// The order of the members matters: input is built with the address of devices, so devices comes
// first. The button callbacks capture this fixture's address, so a fixture must stay where it was
// made.
struct Fixture {
    Headless h;
    FakeDevices devices;
    eng::DeviceInput input{&devices};
    Events events;

    Fixture() {
        h.load([](eng::Scene&) {});
        h.engine.addInputSource(input);
    }
    // The object's name is what ties a key to it, so it must match a name from the bindings
    // exactly. Each callback appends to the one shared events list, which lets a test compare the
    // order across several buttons as well as within one.
    eng::Button& button(const std::string& name) {
        auto& o = h.scene().create(name);
        o.add<eng::UiRect>();
        auto& b = o.add<eng::Button>();
        b.bindPress([this, name] { events.push_back(name + " press"); });
        b.bindRelease([this, name] { events.push_back(name + " release"); });
        b.bindClick([this, name] { events.push_back(name + " click"); });
        return b;
    }
    void frame() { h.run(1); }
};

TEST(ButtonBindings, KeysAndPadButtonsNameTheOnScreenButtons) {
    using eng::Key;
    const struct {
        Key key;
        std::string_view button;
    } keys[] = {{Key::Left, "LeftButton"},
                {Key::A, "LeftButton"},
                {Key::Right, "RightButton"},
                {Key::D, "RightButton"},
                {Key::W, "WheelieButton"},
                {Key::Up, "WheelieButton"},
                {Key::Space, "WheelieButton"},
                {Key::Escape, "PauseButton"},
                {Key::R, "RewindButton"},
                {Key::C, "ControlsButton"},
                {Key::T, ""},
                {Key::Y, ""}};
    for (const auto& k : keys) EXPECT_EQ(eng::buttonForKey(k.key), k.button) << static_cast<int>(k.key);
    EXPECT_EQ(eng::buttonForPad(eng::PadButton::A), "WheelieButton");
    EXPECT_EQ(eng::buttonForPad(eng::PadButton::Start), "PauseButton");
    EXPECT_EQ(eng::buttonForPad(eng::PadButton::B), ""); // B is the "Jump" button
}

TEST(DeviceInput, InASceneWithAJumpButtonSpaceAndPadBJumpAndWStaysWheelie) {
    Fixture f;
    f.button("WheelieButton");
    f.button("JumpButton");
    // The second argument says that the scene has a jump button. Without it Space means
    // WheelieButton, as in the table above. The key events below carry no such flag, so
    // DeviceInput has to find out from the scene.
    EXPECT_EQ(eng::buttonForKey(eng::Key::Space, true), "JumpButton");
    EXPECT_EQ(eng::buttonForPad(eng::PadButton::B, true), "JumpButton");
    f.input.keyEvent(eng::Key::Space, true);
    f.frame();
    EXPECT_EQ(f.events, (Events{"JumpButton press"}));
    EXPECT_TRUE(f.h.engine.input().button("Jump")); // and the "Jump" virtual button
    f.input.keyEvent(eng::Key::Space, false);
    f.input.keyEvent(eng::Key::W, true);
    f.frame();
    EXPECT_EQ(f.events, (Events{"JumpButton press", "JumpButton release", "JumpButton click", "WheelieButton press"}));
    f.input.keyEvent(eng::Key::W, false);
    // W's release has been fed in but no frame has run yet, so clearing drops just the older
    // entries. That is why the next list starts with WheelieButton's release and click.
    f.events.clear();
    f.input.padButtonEvent(eng::PadButton::B, true);
    f.frame();
    EXPECT_EQ(f.events, (Events{"WheelieButton release", "WheelieButton click", "JumpButton press"}));
}

TEST(DeviceInput, TheArenaSensitivitySliderFollowsAFingerAndTheMouse) {
    Headless h;
    // No polled devices at all: this test works by finger and mouse events alone.
    eng::DeviceInput input{nullptr};
    h.engine.addInputSource(input);
    h.store.setInt("begin1", 1);
    // Stored before the scene is loaded, and different from each value checked below, so no check
    // can pass on the starting value.
    h.store.setFloat("steer", 2.0f);
    h.engine.screen() = {800, 450};
    h.load(game::scenes::arena::buildArenaScene, 9);
    h.run(2);
    ASSERT_TRUE(eng::tapButton(h.scene(), "PauseButton"));
    h.run(1);
    auto* slider = h.scene().find("SensitivitySlider")->get<eng::Slider>();
    ASSERT_NE(slider, nullptr);
    eng::UiBox box;
    const auto layout = eng::UiLayout::build(h.scene(), h.engine.screen()); // outlives the loop
    for (const eng::UiElement& e : layout.elements())
        if (e.slider == slider) box = e.box;
    // With no width, every fraction used below would land on the same point.
    ASSERT_GT(box.w, 0.0f);
    const float y = box.y + box.h * 0.5f;
    // Turns a fraction of the slider's width into a screen point at half its height. The checks
    // below fix the scale: 0 gives 0.5 and the far end 4.0, so a fraction f stands for 0.5 + 3.5 *
    // f.
    auto at = [&](float f) { return eng::Vec2(box.x + box.w * f, y); };

    input.fingerEvent(3, eng::DeviceInput::Finger::Down, at(0.5f)); // takes the slider
    input.fingerEvent(3, eng::DeviceInput::Finger::Move, at(1.5f)); // past its end: the maximum
    h.run(1);
    EXPECT_FLOAT_EQ(slider->value, 4.0f);
    // The slider's value is checked after one frame, the stored setting after one more.
    h.run(1);
    EXPECT_FLOAT_EQ(h.store.getFloat("steer"), 4.0f);
    // The point of the release counts too: fraction 0 gives 0.5. Had the later move to the middle
    // still counted, the value would be 0.5 + 3.5 * 0.5 = 2.25.
    input.fingerEvent(3, eng::DeviceInput::Finger::Up, at(0.0f));   // released at the start
    input.fingerEvent(3, eng::DeviceInput::Finger::Move, at(0.5f)); // no longer held
    h.run(2);
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_FLOAT_EQ(h.store.getFloat("steer"), 0.5f);

    input.mouseButtonEvent(0, true, at(0.25f), false);
    // A fraction of 1 / 3.5 gives 0.5 + 1 = 1.5, while the press at a quarter would have given
    // 1.375, so the check shows that the drag was followed.
    input.mouseMoveEvent(at(1.0f / 3.5f), false);
    input.mouseButtonEvent(0, false, at(1.0f / 3.5f), false);
    h.run(2);
    EXPECT_NEAR(h.store.getFloat("steer"), 1.5f, 1e-4f);
}

TEST(DeviceInput, AKeyHoldsItsButtonAndClicksItWhenLetGo) {
    Fixture f;
    f.button("RightButton");
    f.input.keyEvent(eng::Key::Right, true);
    f.frame();
    EXPECT_EQ(f.events, (Events{"RightButton press"}));
    EXPECT_TRUE(f.h.engine.input().key(eng::Key::Right));
    f.frame(); // still held: nothing new
    EXPECT_EQ(f.events.size(), 1u);
    f.input.keyEvent(eng::Key::Right, false);
    f.frame();
    EXPECT_EQ(f.events, (Events{"RightButton press", "RightButton release", "RightButton click"}));
}

TEST(DeviceInput, TwoKeysOnOneButtonHoldItUntilBothAreUp) {
    Fixture f;
    f.button("LeftButton");
    f.input.keyEvent(eng::Key::Left, true);
    f.input.keyEvent(eng::Key::A, true);
    // All three events fall before one frame. Left is already up again by then, but A still holds
    // the button, so a single press is seen and no release.
    f.input.keyEvent(eng::Key::Left, false);
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press"}));
    f.input.keyEvent(eng::Key::A, false);
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press", "LeftButton release", "LeftButton click"}));
}

TEST(DeviceInput, AKeyWhoseButtonIsHiddenOrGreyedDoesNothing) {
    Fixture f;
    auto& pause = f.button("PauseButton");
    // The two ways for a button to be out of use: this one is still in the scene but not
    // interactable, the next one has its whole object inactive.
    pause.interactable = false;
    f.button("RewindButton").object().setActive(false);
    f.input.keyEvent(eng::Key::Escape, true);
    f.input.keyEvent(eng::Key::R, true);
    f.frame();
    pause.interactable = true; // shown again before the key comes up: still no click
    f.input.keyEvent(eng::Key::Escape, false);
    f.input.keyEvent(eng::Key::R, false);
    f.frame();
    EXPECT_TRUE(f.events.empty());
    // The key's own state follows the events even though its button took no part.
    EXPECT_FALSE(f.h.engine.input().key(eng::Key::Escape));
}

TEST(DeviceInput, FingersArePointersAndTheMouseSdlMakesFromThemIsNotASecondOne) {
    Fixture f;
    auto& left = f.button("LeftButton");
    auto& wheelie = f.button("WheelieButton");
    auto place = [](eng::Button& b, float x) {
        auto* r = b.object().get<eng::UiRect>();
        // With anchor and pivot both at zero the offset places the box itself: left covers 10 to
        // 110 across, wheelie 600 to 700, both 300 to 400 in y. The points (50, 350) and (650,
        // 350) are their middles.
        r->anchor = r->pivot = {0, 0};
        r->offset = {x, 300};
        r->size = {100, 100};
    };
    place(left, 10);
    place(wheelie, 600);
    f.h.engine.screen() = {800, 450}; // one pixel per reference pixel
    f.input.fingerEvent(7, eng::DeviceInput::Finger::Down, {50, 350});
    f.input.mouseButtonEvent(0, true, {50, 350}, true); // SDL's copy of the first finger
    f.input.fingerEvent(8, eng::DeviceInput::Finger::Down, {650, 350});
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press", "WheelieButton press"}));
    EXPECT_TRUE(f.h.engine.input().mouseButtonDown(0)); // a touch still reads as "Fire1"
    f.input.fingerEvent(8, eng::DeviceInput::Finger::Up, {650, 350});
    f.frame();
    // A lift is matched to its press by the finger's id, so finger 8 going up leaves the button
    // under finger 7 held.
    EXPECT_TRUE(left.held());
    EXPECT_FALSE(wheelie.held());
    f.input.fingerEvent(7, eng::DeviceInput::Finger::Up, {50, 350});
    // The copy's release follows the finger's own, and the list below still has one release and
    // one click for LeftButton.
    f.input.mouseButtonEvent(0, false, {50, 350}, true);
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press", "WheelieButton press", "WheelieButton release",
                                "WheelieButton click", "LeftButton release", "LeftButton click"}));
    // A real mouse is a pointer of its own.
    f.input.mouseButtonEvent(0, true, {650, 350}, false);
    f.frame();
    EXPECT_EQ(f.events.back(), "WheelieButton press");
}

TEST(DeviceInput, ASecondFingerIsTheSecondaryButtonUntilItLifts) {
    Fixture f;
    const eng::Input& in = f.h.engine.input();
    f.input.fingerEvent(1, eng::DeviceInput::Finger::Down, {100, 100});
    f.frame();
    EXPECT_FALSE(in.mouseButton(1)); // one finger is the primary pointer only
    f.input.fingerEvent(2, eng::DeviceInput::Finger::Down, {300, 100});
    f.frame();
    // mouseButtonDown is true just for the frame in which the hold began, mouseButton for as long
    // as it lasts; the checks after the next frame tell them apart.
    EXPECT_TRUE(in.mouseButtonDown(1));
    f.input.fingerEvent(3, eng::DeviceInput::Finger::Down, {500, 100}); // a third changes nothing
    f.input.fingerEvent(1, eng::DeviceInput::Finger::Up, {100, 100});   // nor the first lifting
    f.frame();
    EXPECT_TRUE(in.mouseButton(1));
    EXPECT_FALSE(in.mouseButtonDown(1));
    // Finger 3 is still down but does not take over: the hold belongs to the finger that began it
    // and ends with it.
    f.input.fingerEvent(2, eng::DeviceInput::Finger::Up, {300, 100});
    f.frame();
    EXPECT_TRUE(in.mouseButtonUp(1));
    f.input.fingerEvent(4, eng::DeviceInput::Finger::Down, {300, 100}); // finger 3 still touches
    // Finger 4 has just joined finger 3, and focus goes before a frame runs, so the new touch must
    // not leave the secondary button held.
    f.input.focusLost();
    f.frame();
    EXPECT_FALSE(in.mouseButton(1));
}

TEST(DeviceInput, LosingFocusLetsGoOfEverythingAndTapsPause) {
    Fixture f;
    f.button("LeftButton");
    f.button("PauseButton");
    f.input.keyEvent(eng::Key::Left, true);
    f.frame();
    // Unlike a key let go, this releases LeftButton without a click, so leaving the window does
    // not set off what the player was holding. PauseButton gets a whole tap, press to click,
    // within the same frame.
    f.input.focusLost();
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press", "LeftButton release", "PauseButton press", "PauseButton release",
                                "PauseButton click"}));
    EXPECT_FALSE(f.h.engine.input().key(eng::Key::Left));
    // The forced release is also reported as a key going up, so code that waits for keyUp does not
    // miss it.
    EXPECT_TRUE(f.h.engine.input().keyUp(eng::Key::Left));
    // The key's own release, arriving late, clicks nothing.
    f.input.keyEvent(eng::Key::Left, false);
    f.frame();
    EXPECT_EQ(f.events.size(), 5u);
}

TEST(DeviceInput, FocusLostWithoutAPauseButtonIsHarmless) {
    Fixture f;
    f.input.focusLost();
    f.frame();
    EXPECT_TRUE(f.events.empty());
}

TEST(DeviceInput, TheStickSteersThroughTheButtonsWithADeadZone) {
    Fixture f;
    f.button("LeftButton");
    f.button("RightButton");
    f.devices.pad = true;
    f.devices.stick = -0.3f; // inside the dead zone
    f.frame();
    EXPECT_TRUE(f.events.empty());
    // The press line lies between 0.3 and 0.5 and the let-go line below 0.3. The gap keeps a stick
    // that trembles around one value from pressing the button again and again: -0.3 presses
    // nothing from rest, yet keeps a pressed button held.
    f.devices.stick = -0.5f;
    f.frame();
    f.devices.stick = -0.3f; // above the let-go line: still held
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press"}));
    f.devices.stick = 0.8f; // straight across
    // One frame finishes the left button, release and click, before the right one is pressed, so
    // the two are not held together.
    f.frame();
    EXPECT_EQ(f.events, (Events{"LeftButton press", "LeftButton release", "LeftButton click", "RightButton press"}));
    // The stick still reads 0.8 here; losing the connection alone must let the button go.
    f.devices.pad = false; // unplugged: let go
    f.frame();
    EXPECT_EQ(f.events.back(), "RightButton click");
}

TEST(DeviceInput, PadButtonsAreWheelieFireJumpAndPause) {
    Fixture f;
    f.button("WheelieButton");
    f.input.padButtonEvent(eng::PadButton::A, true);
    f.input.padButtonEvent(eng::PadButton::B, true);
    f.frame();
    // B adds nothing to the list because this scene has no JumpButton; it shows up as the virtual
    // button "Jump" below. A works both WheelieButton and "Fire1".
    EXPECT_EQ(f.events, (Events{"WheelieButton press"}));
    EXPECT_TRUE(f.h.engine.input().buttonDown("Fire1"));
    EXPECT_TRUE(f.h.engine.input().button("Jump"));
    f.input.padButtonEvent(eng::PadButton::B, false);
    f.frame();
    EXPECT_TRUE(f.h.engine.input().buttonUp("Jump"));
    EXPECT_TRUE(f.h.engine.input().button("Fire1"));
}

TEST(TiltEmulator, EasesToSixTenthsOfAGAndBack) {
    eng::TiltEmulator t;
    // The arguments are left held, right held and the seconds passed. The tilt reaches its target
    // within the second and stays there, instead of creeping ever closer.
    for (int i = 0; i < 60; ++i) t.update(false, true, 1.0f / 60); // one second held right
    EXPECT_FLOAT_EQ(t.x(), 0.6f);
    // The acceleration keeps the length of gravity at rest, so with x at 0.6 the other parts
    // together make up 0.8.
    EXPECT_NEAR(glm::length(t.acceleration()), 1.0f, 1e-5f);
    t.update(false, false, 1.0f / 60);
    // One step of a sixtieth of a second may take off less than 0.15 of the 0.6.
    EXPECT_GT(t.x(), 0.45f); // eases, no jump
    EXPECT_LT(t.x(), 0.6f);
    for (int i = 0; i < 60; ++i) t.update(false, false, 1.0f / 60);
    EXPECT_FLOAT_EQ(t.x(), 0.0f);
    for (int i = 0; i < 60; ++i) t.update(true, false, 1.0f / 60);
    EXPECT_FLOAT_EQ(t.x(), -0.6f);
    // The tilt starts from -0.6 here, so both keys together have to bring it back to level, not
    // just leave it alone.
    for (int i = 0; i < 60; ++i) t.update(true, true, 1.0f / 60); // both cancel out
    EXPECT_FLOAT_EQ(t.x(), 0.0f);
}

TEST(DeviceInput, AccelerationComesFromTheSensorElseTheStickElseTheKeys) {
    Fixture f;
    // The scene has no RightButton: the key tilts the device without one. D stays down for the
    // whole test, so each later source has to win over it.
    f.input.keyEvent(eng::Key::D, true);
    f.h.run(60);
    EXPECT_FLOAT_EQ(f.h.engine.input().acceleration().x, 0.6f); // keys tilt the virtual phone
    f.devices.pad = true;
    // Half a push to the left gives -0.5 * 0.6 = -0.3, on the same scale as the keys, and it
    // applies within one frame, without easing.
    f.devices.stick = -0.5f;
    f.frame();
    EXPECT_FLOAT_EQ(f.h.engine.input().acceleration().x, -0.3f); // a pushed stick wins
    // The full 0.6 is back after a single frame, so the tilt from the keys does not have to ease
    // up again from the stick's -0.3.
    f.devices.stick = 0.05f;
    f.frame();
    EXPECT_FLOAT_EQ(f.h.engine.input().acceleration().x, 0.6f); // a centred stick leaves the keys
    f.devices.accel = eng::Vec3(0.2f, -0.1f, -0.97f);
    f.frame();
    EXPECT_EQ(f.h.engine.input().acceleration(), eng::Vec3(0.2f, -0.1f, -0.97f)); // a real sensor wins
}

} // namespace

namespace {

TEST(DeviceInput, APressTheInterfaceTakesNeverReachesFire1) {
    Fixture f;
    f.h.engine.screen() = {800, 450};                         // one pixel per reference pixel
    eng::GameObject& overlay = f.h.scene().create("Overlay"); // a full-screen opaque overlay
    auto& r = overlay.add<eng::UiRect>();
    r.size = {0, 0};
    overlay.add<eng::Image>().color = {0, 0, 0, 1};
    auto& close = f.button("Close");
    // As a child of the overlay the button disappears with it, so closing removes the very thing
    // that was pressed while the press is being let go.
    close.object().transform().setParent(&overlay.transform(), false);
    auto* cr = close.object().get<eng::UiRect>();
    // Puts the 80 by 80 box in the corner at x 720 to 800 and y 0 to 80, with its middle at (760,
    // 40), where the close button cases tap.
    cr->anchor = cr->pivot = {1, 0};
    cr->size = {80, 80};
    close.bindClick([&overlay] { overlay.setActive(false); });
    const eng::Input& in = f.h.engine.input();

    // One press and release at a point. fire1 is what is expected of both the down and the up of
    // "Fire1", so a press taken by the interface must not leak its release either.
    struct Tap {
        const char* what;
        bool overlayShown;
        eng::Vec2 at;
        bool touch;
        bool fire1;
    };
    for (const Tap t :
         {Tap{"close button, mouse", true, {760, 40}, false, false},
          Tap{"overlay, mouse", true, {400, 300}, false, false}, Tap{"world, mouse", false, {400, 300}, false, true},
          Tap{"close button, finger", true, {760, 40}, true, false},
          Tap{"overlay, finger", true, {400, 300}, true, false}, Tap{"world, finger", false, {400, 300}, true, true}}) {
        // A tap on the close button hides the overlay, so each case sets it anew and runs a frame
        // before pressing.
        overlay.setActive(t.overlayShown);
        f.frame();
        if (t.touch) f.input.fingerEvent(1, eng::DeviceInput::Finger::Down, t.at);
        // Sent for touches as well, after the finger's event and marked as its copy, so the touch
        // cases cover both ways in which a press could reach "Fire1".
        f.input.mouseButtonEvent(0, true, t.at, t.touch);
        f.frame();
        // Kept now because buttonDown holds for the frame of the press alone, and the release
        // needs a frame of its own.
        const bool downSeen = in.buttonDown("Fire1");
        if (t.touch) f.input.fingerEvent(1, eng::DeviceInput::Finger::Up, t.at);
        f.input.mouseButtonEvent(0, false, t.at, t.touch);
        f.frame();
        EXPECT_EQ(downSeen, t.fire1) << t.what;
        EXPECT_EQ(in.buttonUp("Fire1"), t.fire1) << t.what;
        const bool closeTapped = t.at.x > 700;
        EXPECT_EQ(overlay.activeSelf(), t.overlayShown && !closeTapped) << t.what;
    }
}

} // namespace

// Words on screen name keys only to a player who pressed one: the last press decides.
TEST(DeviceInput, TheLastPressSaysWhetherThePlayerIsOnATouchScreen) {
    Fixture f;
    const eng::Input& in = f.h.engine.input();
    using Finger = eng::DeviceInput::Finger;
    // Runs the frame first, so the event fed in just before has taken effect when the answer is
    // read.
    auto expect = [&](const char* press, bool touch) {
        f.frame();
        EXPECT_EQ(in.lastPressByTouch(), touch) << press;
    };
    EXPECT_FALSE(in.lastPressByTouch()); // a desktop until a finger says otherwise
    f.input.fingerEvent(1, Finger::Down, {10, 10});
    expect("a finger", true);
    f.input.mouseButtonEvent(0, true, {10, 10}, true);
    expect("SDL's mouse copy of a finger", true);
    f.input.fingerEvent(1, Finger::Move, {20, 10});
    expect("a finger moving", true);
    f.input.keyEvent(eng::Key::A, true);
    expect("a key", false);
    // Letting go is not a press, so it must leave the last answer as it was.
    f.input.keyEvent(eng::Key::A, false);
    expect("a key let go", false);
    f.input.fingerEvent(2, Finger::Down, {10, 10});
    expect("a finger again", true);
    // The same call as for the copy above except for the last argument, which now says that a real
    // mouse made the press.
    f.input.mouseButtonEvent(0, true, {10, 10}, false);
    expect("the mouse", false);
    // Sets the answer back to touch, so that the gamepad press below has something to change.
    f.input.fingerEvent(3, Finger::Down, {10, 10});
    expect("a finger, then", true);
    f.input.padButtonEvent(eng::PadButton::A, true);
    expect("a gamepad button", false);
}
