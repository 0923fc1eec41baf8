// The controller seam: a rider fed the same controller states from another source (as a
// recording would) rides the same as one whose buttons are pressed; a rule that drops a
// held flag on its own keeps it dropped while the input stays held; right wins over left.
#include <gtest/gtest.h>

#include <vector>

#include "game/rider/RiderControl.h"
#include "tests/game/endless/RiderWorld.h"

namespace {

using game::rider::ControllerState;
using testing_support::RiderWorld;

/// Plays back one state a frame, then the last one for good.
class Playback final : public game::rider::ControlSource {
public:
    explicit Playback(std::vector<ControllerState> states) : states_(std::move(states)) {}
    ControllerState read(const eng::Input&) override {
        const ControllerState s = states_[std::min(next_, states_.size() - 1)];
        ++next_;
        return s;
    }

private:
    std::vector<ControllerState> states_;
    std::size_t next_ = 0;
};

TEST(RiderControl, AnotherSourceOfTheSameStatesRidesTheSameAsTheButtons) {
    RiderWorld pressed({.body = true}, [](eng::Scene& s) { RiderWorld::floor(s, -50.0f, 20); });
    RiderWorld played({.body = true}, [](eng::Scene& s) { RiderWorld::floor(s, -50.0f, 20); });
    std::vector<ControllerState> states;
    auto frame = [&](ControllerState s) { states.push_back(s); };
    for (int i = 0; i < 10; ++i) frame({});
    for (int i = 0; i < 25; ++i) frame({.steer = 1.0f});
    for (int i = 0; i < 20; ++i) frame({.steer = -1.0f, .wheelie = true});
    for (int i = 0; i < 30; ++i) frame({.wheelie = true});
    frame({});
    Playback playback(states);
    played.rider->control().setSource(&playback);
    float widest = 0.0f;
    for (std::size_t i = 0; i < states.size() + 20; ++i) {
        const ControllerState& s = states[std::min(i, states.size() - 1)];
        pressed.rider->control().devices().setRight(s.steer > 0.0f);
        pressed.rider->control().devices().setLeft(s.steer < 0.0f);
        pressed.rider->control().devices().setWheelie(s.wheelie);
        pressed.run(1);
        played.run(1);
        ASSERT_EQ(pressed.rider->h, played.rider->h) << "frame " << i;
        ASSERT_EQ(pressed.rider->iswheelie, played.rider->iswheelie) << "frame " << i;
        ASSERT_EQ(pressed.riderObject->transform().position(), played.riderObject->transform().position())
            << "frame " << i;
        widest = std::max(widest, std::abs(played.rider->h));
    }
    EXPECT_GT(widest, 0.5f) << "it steered both ways";
}

TEST(RiderControl, ChangesAreTakenNotLevelsAndRightWinsOverLeft) {
    RiderWorld w;
    w.rider->WheelieDown();
    w.run(1);
    ASSERT_TRUE(w.rider->iswheelie);
    w.rider->iswheelie = false; // a rule ends the wheelie (a speed pickup does)
    w.run(5);
    EXPECT_FALSE(w.rider->iswheelie) << "held, not pressed again";
    w.rider->WheelieUp();
    w.run(1);
    w.rider->WheelieDown();
    w.run(1);
    EXPECT_TRUE(w.rider->iswheelie) << "pressed again";

    w.rider->LeftDown();
    w.rider->RightDown();
    w.run(1);
    EXPECT_TRUE(w.rider->rightpressed);
    EXPECT_FALSE(w.rider->leftpressed);
    EXPECT_EQ(w.rider->control().state().steer, 1.0f);
    w.rider->RightUp();
    w.run(1);
    EXPECT_TRUE(w.rider->leftpressed) << "left still held";
    EXPECT_EQ(w.rider->control().state().steer, -1.0f);
}

} // namespace
