// The duel tutorial's steering line names the control the player has, with its keys for a
// desktop player and without them on a touch screen.
#include <gtest/gtest.h>

#include "engine/components/Label.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "game/duel/SteerHintText.h"
#include "game/state/StoredKeys.h"
#include "tests/support/Headless.h"

namespace {

TEST(SteerHintText, FollowsTheControlModeAndThePressKind) {
    testing_support::Headless h;
    game::SteerHintText* hint = nullptr;
    h.load([&](eng::Scene& s) {
        eng::GameObject& o = s.create("line");
        o.add<eng::Label>();
        hint = &o.add<game::SteerHintText>();
        hint->buttonsText = "Hold the arrows (or A / D) to turn";
        hint->tiltText = "Tilt the phone (or A / D) to turn";
    });
    const eng::Label& label = *hint->object().get<eng::Label>();
    struct Case {
        int controls;
        bool touch;
        const char* shown;
    };
    const Case cases[] = {
        {0, false, "Hold the arrows (or A / D) to turn"},
        {1, false, "Tilt the phone (or A / D) to turn"},
        {1, true, "Tilt the phone to turn"},
        {0, true, "Hold the arrows to turn"},
        {7, true, "Hold the arrows to turn"}, // another value keeps the mode last shown
    };
    for (const Case& c : cases) {
        h.store.setInt(game::keys::kControls, c.controls);
        h.engine.input().setLastPressByTouch(c.touch);
        h.run(1);
        EXPECT_EQ(label.text, c.shown) << c.controls << " " << c.touch;
    }
}

} // namespace
