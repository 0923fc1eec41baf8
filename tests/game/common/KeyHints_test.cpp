/*
 * Runs each line through keyHintsFor for touch and for keyboard: touch drops a closed bracket
 * together with the space before it, so "USE ARROWS INSTEAD (C)" loses its last four characters.
 */
#include "game/common/KeyHints.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyHints, ATouchScreenReadsTheLineWithoutTheKeysInParentheses) {
    const struct {
        const char* written;
        const char* onTouch;
    } cases[] = {
        {"Hold WHEELIE (W or Space) for a boost: it drains the bar", "Hold WHEELIE for a boost: it drains the bar"},
        {"Hold REWIND (R) to wind time back; pause top right (Esc)", "Hold REWIND to wind time back; pause top right"},
        {"USE ARROWS INSTEAD (C)", "USE ARROWS INSTEAD"},
        {"No keys named here", "No keys named here"},
        {"An open (bracket never closed", "An open (bracket never closed"},
        {"(At the start) no space before it", "(At the start) no space before it"},
        {"", ""},
    };
    // A bracket that never closes, or that opens the line, comes back unchanged on touch too.
    for (const auto& c : cases) {
        EXPECT_EQ(game::common::keyHintsFor(c.written, true), c.onTouch) << c.written;
        EXPECT_EQ(game::common::keyHintsFor(c.written, false), c.written) << "keys stay for a keyboard";
    }
}

} // namespace
