#pragma once
// The count-down before an arena match: "3", "2", "1", "GO!" in the middle of the screen,
// with the whole arena held still meanwhile (time scale 0: the rider, the opponents and the
// match clock wait, as in a pause), so the clock's 60 seconds start at "GO!".
//
// It also makes sure every player reads the duel's rules once: a player who rode the
// endless run first never saw the duel rider's first-run tutorial (the two riders share
// "begin1"), so while "duelrules" is 0 it shows that same tutorial, and marks it seen.
// The count-down waits for the tutorial to be tapped away and stands still while paused.
//
// Scene data: add it after the duel rider (it reads the rider's tutorial state at start-up).
// `CountText` is optional.
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class DuelMov;

class MatchCountdown : public eng::Behaviour {
public:
    eng::Ref<eng::Label> CountText; ///< the big number in the middle of the screen
    float Seconds = 3.0f;           ///< real seconds from the first number to "GO!"
    float GoSeconds = 0.8f;         ///< real seconds "GO!" stays on screen

    /// Finds the rider; shows the duel tutorial to a player who has never seen it.
    void start() override;
    /// Counts down in real seconds (not in the tutorial, nor while paused), holding time.
    void update() override;

    /// "GO!" has been given: the match runs.
    [[nodiscard]] bool over() const { return left_ <= 0.0f; }
    /// Real seconds still to count.
    [[nodiscard]] float left() const { return left_; }

private:
    void showCount(const char* text);

    eng::Ref<DuelMov> rider_;
    float left_ = 3.0f;
    float goShown_ = 0.0f; ///< real seconds "GO!" has been shown
};

} // namespace game
