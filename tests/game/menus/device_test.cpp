// Device services used by the menus: the URL opener refuses anything but plain http(s)
// addresses and starts the browser without a shell; the device configuration file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/device/BrowserOpener.h"
#include "engine/device/DeviceConfig.h"

namespace {

TEST(BrowserOpener, OpensOnlyPlainWebAddresses) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://play.example.com/store?id=1&x=2", true},
        {"http://example.org", true},
        {"HTTPS://example.org/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nrm", false},
        {"https://example.org/\t", false},
        {"https://example.org/\x7f", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::isOpenableWebAddress(c.url), c.ok) << c.url;

    eng::BrowserOpener opener("/nonexistent/xdg-open");
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(opener.open("https://example.org")); // the program could not be started
}

TEST(BrowserOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    const auto dir = std::filesystem::temp_directory_path() / ("nitro_opener_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto script = dir / "fake-browser";
    const auto out = dir / "args";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\nmv '"
          << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    eng::BrowserOpener opener(script.string());
    const std::string url = "https://example.org/a;id&b=`id`|c$(id)${HOME}'\"*";
    ASSERT_TRUE(opener.open(url));
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), url + "\n");
    std::filesystem::remove_all(dir);
}

TEST(DeviceConfig, ParsesKeyValueLinesAndWarnsOncePerBadLine) {
    eng::DeviceConfig c;
    std::vector<std::string> warnings;
    eng::parseDeviceConfig("# comment\n"
                           "\n"
                           "interstitial_ad_unit = unit-7\n"
                           "  store_page_url=https://example.org/p?a=b  \n"
                           "interstitial_load_seconds = 0.5\n"
                           "rewarded_load_seconds = -1\n"
                           "rewarded_video_seconds = 4s\n"
                           "force_offline = true\n"
                           "colour = blue\n"
                           "just words\n",
                           "test.conf", c, [&](std::string_view w) { warnings.emplace_back(w); });
    EXPECT_EQ(c.interstitialAdUnit, "unit-7");
    EXPECT_EQ(c.storePageUrl, "https://example.org/p?a=b");
    EXPECT_FLOAT_EQ(c.interstitialLoadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(c.rewardedLoadSeconds, eng::DeviceConfig{}.rewardedLoadSeconds); // bad value kept out
    EXPECT_FLOAT_EQ(c.rewardedVideoSeconds, eng::DeviceConfig{}.rewardedVideoSeconds);
    EXPECT_TRUE(c.forceOffline);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("test.conf:6"), std::string::npos);
    EXPECT_NE(warnings[2].find("colour"), std::string::npos);
}

TEST(DeviceConfig, ShippedDefaultsParseCleanly) {
    eng::DeviceConfig c;
    std::vector<std::string> warnings;
    ASSERT_TRUE(eng::applyDeviceConfigFile(std::filesystem::path(NITRO_SOURCE_DIR) / "config" / "nitrorider.conf", c,
                                           [&](std::string_view w) { warnings.emplace_back(w); }));
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(c.interstitialAdUnit.empty());
    EXPECT_TRUE(eng::isOpenableWebAddress(c.storePageUrl));
    EXPECT_FALSE(c.forceOffline);
}

} // namespace
