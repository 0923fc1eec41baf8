/*
 * Runs the default save path through a table of environment settings: an absolute XDG_DATA_HOME
 * wins, otherwise an absolute HOME gives the .local/share fallback, and with neither the path is
 * empty.
 */
#include "engine/store/SavePath.h"

#include <gtest/gtest.h>

#include "tests/support/EnvOverride.h"

#include <string>

namespace {

using testing_support::EnvOverride;

TEST(SavePath, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A null means the variable is unset. Rows two to four expect one result because an unset,
    // empty or relative XDG_DATA_HOME falls through to HOME.
    const Case cases[] = {
        {"/data/xdg", "/home/ana", "/data/xdg/nitrorider/save.db"},
        {nullptr, "/home/ana", "/home/ana/.local/share/nitrorider/save.db"},
        {"", "/home/ana", "/home/ana/.local/share/nitrorider/save.db"},
        {"relative/dir", "/home/ana", "/home/ana/.local/share/nitrorider/save.db"},
        {"/data/xdg", nullptr, "/data/xdg/nitrorider/save.db"},
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        const EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        const EnvOverride home("HOME", c.home);
        EXPECT_EQ(eng::defaultSavePath("nitrorider"), std::filesystem::path(c.expected));
    }
}

} // namespace
