// The diagnostic log's two levels, and text from outside kept on one line.
#include "engine/core/Log.h"
#include "engine/core/OneLine.h"

#include <gtest/gtest.h>

namespace {

// Feeds a log and checks its two outputs, the sink and the capture, then runs the escaping of
// control characters over a table. A debug line skipped by the sink still counts in the capture,
// which is why three lines are captured and two are sunk.
TEST(Log, DebugLinesReachTheSinkOnlyWhenVerboseButAreAlwaysCaptured) {
    eng::Log log;
    std::vector<std::string> sunk;
    log.setSink([&](std::string_view line) { sunk.emplace_back(line); });
    log.capture(true);
    log.write("missing template");
    log.debug("Screen resolution (1280, 720)");
    EXPECT_EQ(sunk, (std::vector<std::string>{"missing template"}));
    log.setVerbose(true);
    log.debug("The ad was skipped before reaching the end.");
    EXPECT_EQ(sunk.back(), "The ad was skipped before reaching the end.");
    EXPECT_EQ(log.captured().size(), 3u);
    EXPECT_TRUE(log.contains("Screen resolution"));
}

TEST(OneLine, ControlCharactersAreEscapedAndTheRestKept) {
    // The fourth input needs an explicit length, since a plain C string would end at the zero
    // byte; sizeof counts the terminator, hence the minus one. The literal is split after \x07
    // because the following e would be read as another hex digit.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text, 'quoted' \\ path/é", "plain text, 'quoted' \\ path/é"},
        {"two\nlines\r\n", "two\\nlines\\r\\n"},
        {"tab\there", "tab\\there"},
        {std::string("nul\0bell\x07"
                     "esc\x1b[2J del\x7f",
                     sizeof "nul\0bell\x07"
                            "esc\x1b[2J del\x7f" -
                         1),
         "nul\\x00bell\\x07esc\\x1b[2J del\\x7f"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::oneLine(c.in), c.out) << c.in;
}

} // namespace
