// Device services used by the menus: the URL opener refuses anything but plain http(s)
// addresses and starts the browser without a shell; the device configuration file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "engine/device/BrowserOpener.h"
#include "engine/device/DeviceConfig.h"

namespace {

// Exercises the address check, the start of a browser program and the reading of "key = value"
// settings, largely through tables of inputs with their expected outcome. The opener is given a
// missing program or a small script that records its arguments, so no real browser starts.
// Settings come from text through parseDeviceConfig or from a file through applyDeviceConfigFile;
// both fill the caller's DeviceConfig and report bad input through a callback, whose messages the
// tests collect or count. Tests that write files use a temporary directory named after the process
// id.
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
        // The inner block closes the stream before the script is run. Until then its text may
        // still be buffered, and Linux refuses to execute a file that is open for writing.
        std::ofstream s(script);
        // Prints one argument per line, so an address split in two would show as two lines. The
        // output is written under another name and then renamed within the directory, so "args"
        // appears only once it is complete and the wait below cannot read half of it.
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << ".tmp'\nmv '"
          << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    eng::BrowserOpener opener(script.string());
    // Full of characters a shell would act on: separators, substitutions, quotes and a wildcard.
    // Passing through a shell would change the text or run parts of it, and the comparison would
    // fail.
    const std::string url = "https://example.org/a;id&b=`id`|c$(id)${HOME}'\"*";
    ASSERT_TRUE(opener.open(url));
    // The script runs as a separate process and may finish after open returns. The wait is limited
    // to 200 rounds of 10 ms, about two seconds; if the file never appears, the comparison fails
    // on empty text instead of hanging.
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
                           "interstitial_min_interval_seconds = 90\n"
                           "rewarded_load_seconds = -1\n"
                           "rewarded_video_seconds = 4s\n"
                           "force_offline = true\n"
                           "colour = blue\n"
                           "just words\n",
                           "test.conf", c, [&](std::string_view w) { warnings.emplace_back(w); });
    EXPECT_EQ(c.interstitialAdUnit, "unit-7");
    // The line is split at its first equals sign and trimmed at both ends, so the later "=" in
    // "?a=b" stays part of the value.
    EXPECT_EQ(c.storePageUrl, "https://example.org/p?a=b");
    EXPECT_FLOAT_EQ(c.interstitialLoadSeconds, 0.5f);
    EXPECT_FLOAT_EQ(c.interstitialMinIntervalSeconds, 90.0f);
    EXPECT_FLOAT_EQ(c.rewardedLoadSeconds, eng::DeviceConfig{}.rewardedLoadSeconds); // bad value kept out
    EXPECT_FLOAT_EQ(c.rewardedVideoSeconds, eng::DeviceConfig{}.rewardedVideoSeconds);
    EXPECT_TRUE(c.forceOffline);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("test.conf:7"), std::string::npos);
    EXPECT_NE(warnings[2].find("colour"), std::string::npos);
}

TEST(DeviceConfig, SettingsOutOfRangeAreRefused) {
    // Both ends of the range are allowed: 0 and 3600 pass, 3601 does not. "nan" deserves its own
    // row because comparisons such as nan < 0 and nan > 3600 are both false, so a check written
    // that way would let it in.
    const struct {
        const char* line;
        bool accepted;
    } cases[] = {
        {"interstitial_load_seconds = 3e38", false}, {"interstitial_load_seconds = 3601", false},
        {"interstitial_load_seconds = inf", false},  {"interstitial_load_seconds = nan", false},
        {"interstitial_load_seconds = 3600", true},  {"interstitial_load_seconds = 0", true},
        {"rewarded_video_seconds = 1e-3", true},     {"force_offline = maybe", false},
    };
    for (const auto& c : cases) {
        eng::DeviceConfig config;
        int warnings = 0;
        eng::parseDeviceConfig(c.line, "t.conf", config, [&](std::string_view) { ++warnings; });
        EXPECT_EQ(warnings == 0, c.accepted) << c.line;
    }
    eng::DeviceConfig config;
    int warnings = 0;
    // The address is well formed but 3020 characters long. It is refused whole, not cut short, and
    // the field keeps its empty default.
    eng::parseDeviceConfig("store_page_url = https://example.org/" + std::string(3000, 'a'), "t.conf", config,
                           [&](std::string_view) { ++warnings; });
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(config.storePageUrl.empty());
}

TEST(DeviceConfig, ManyBadLinesGiveTenWarningsAndACount) {
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "garbage\n";
    text += "interstitial_ad_unit = still-read\n";
    eng::DeviceConfig c;
    std::vector<std::string> warnings;
    eng::parseDeviceConfig(text, "big.conf", c, [&](std::string_view w) { warnings.emplace_back(w); });
    // Ten bad lines are reported one by one and the rest in a single closing count: 200000 - 10 =
    // 199990. The good line at the very end shows that parsing goes on after the warnings stop.
    ASSERT_EQ(warnings.size(), 11u);
    EXPECT_EQ(warnings.back(), "big.conf: 199990 more bad lines ignored");
    EXPECT_EQ(c.interstitialAdUnit, "still-read");
}

TEST(DeviceConfig, OnlyRegularFilesUpTo64KiBAreReadAndOthersSayWhyInOneLine) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nitro-conf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // reader that simply opened it would hang the test. The two device links below have no end, so
    // reading them to the end would never finish.
    ASSERT_EQ(::mkfifo((dir / "fifo.conf").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.conf");
    std::filesystem::create_symlink("/dev/urandom", dir / "random.conf");
    // One byte over the limit.
    std::ofstream(dir / "big.conf") << std::string(64 * 1024 + 1, '#');
    // 65496 comment characters and 31 more bytes give 65527, just under the limit of 65536. The
    // setting stands at the end, so it is found only if the whole file is read.
    std::ofstream(dir / "cap.conf") << std::string(64 * 1024 - 40, '#') << "\ninterstitial_ad_unit = at-cap\n";
    const struct {
        std::filesystem::path file;
        const char* why; // empty: read
    } cases[] = {
        {dir / "fifo.conf", "not a regular file"},
        {dir / "zero.conf", "not a regular file"},
        {dir / "random.conf", "not a regular file"},
        {dir, "not a regular file"},
        {dir / "big.conf", "larger than 64 KiB"},
        {dir / "absent.conf", ""},
        {dir / "cap.conf", ""},
    };
    for (const auto& c : cases) {
        eng::DeviceConfig config;
        std::vector<std::string> warnings;
        const bool read =
            eng::applyDeviceConfigFile(c.file, config, [&](std::string_view w) { warnings.emplace_back(w); });
        SCOPED_TRACE(c.file.string());
        if (*c.why) {
            EXPECT_FALSE(read);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.why), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(c.file.string()), std::string::npos) << warnings[0];
        } else {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
            // A missing file is no error: it gives false without a warning, unlike the refused
            // files above.
            EXPECT_EQ(read, c.file.filename() == "cap.conf");
            if (read) {
                EXPECT_EQ(config.interstitialAdUnit, "at-cap");
            }
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(DeviceConfig, ShippedDefaultsParseCleanly) {
    eng::DeviceConfig c;
    std::vector<std::string> warnings;
    // Reads the real file from the source tree, so an unknown key or a value out of range added
    // there fails this test.
    ASSERT_TRUE(eng::applyDeviceConfigFile(std::filesystem::path(NITRO_SOURCE_DIR) / "config" / "nitrorider.conf", c,
                                           [&](std::string_view w) { warnings.emplace_back(w); }));
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(c.interstitialAdUnit.empty());
    EXPECT_TRUE(eng::isOpenableWebAddress(c.storePageUrl));
    EXPECT_FALSE(c.forceOffline);
}

} // namespace
