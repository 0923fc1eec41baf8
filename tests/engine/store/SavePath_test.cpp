#include "engine/store/SavePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

/// Sets or unsets an environment variable for one scope, then puts the old value back.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvOverride() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SavePath, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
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
