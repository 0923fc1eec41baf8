/*
 * These tests pin down how a run's controls are recorded, encoded to bytes, decoded and played
 * back. Most start from one synthetic minute of riding, built by feeding a Recorder frame by frame
 * and then filling in the remaining fields by hand. The encoded bytes are checked for a lossless
 * round trip and a small size, then cut, altered or resealed to check that decoding refuses them
 * with a one-line error. The last tests do the same through files in a temporary folder.
 */
#include "game/replay/Recording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace game::replay {
namespace {

// The version must equal the one handed to decode, or the recording is refused. The seed is larger
// than 32 bits can hold, so a truncated seed would fail the identity comparison.
const RunIdentity kRun{.version = "0.1.0", .mode = "level", .scene = 3, .seed = 1234567890123ull, .bike = 5};

/// A minute at 60 fps of the kind of steering a rider does: a correction every few
/// frames, a wheelie now and then, the tilt drifting.
Recording aMinuteOfRiding() {
    Recorder rec(kRun);
    for (std::uint32_t f = 0; f < 3600; ++f) {
        RecordedControls c;
        const std::uint32_t phase = f % 90;
        // Each 90-frame cycle steers full left for 20 frames, full right for 15, then straight for
        // 55.
        c.steer = phase < 20 ? quantise(-1.0f) : phase < 35 ? quantise(1.0f) : 0;
        c.wheelie = (f / 300) % 2 == 1 && phase < 60;
        // True on 599, 1199 and so on up to 3599, so the very last frame also carries a change.
        c.jump = f % 600 == 599;
        // Steps from -8 to 7, holding each value for 40 frames. The subtraction is unsigned and
        // wraps, but the cast to eight bits brings back the negative value: at f = 0 it gives -8.
        c.tilt = static_cast<std::int8_t>((f / 40) % 16 - 8);
        rec.sample(f, c);
    }
    rec.finish(3600);
    Recording r = rec.recording();
    r.fps = 30;
    r.values = {{"controls", 1},
                {"steer", 2.5f},
                {"BestScore", -0.0f},
                {"firsttimerater", std::string(200, 'y')},
                {"select", -7}};
    r.taps = {{0, "TutorialButton"}, {1, "ControlsButton"}, {3599, "ControlsButton"}};
    return r;
}

TEST(Recording, ControlsComeBackFrameForFrameAndAMinuteIsSmall) {
    const Recording original = aMinuteOfRiding();
    const std::vector<std::uint8_t> bytes = encode(original);
    // 4096 bytes over 3600 frames is little more than one byte a frame, with the 200-character
    // string included.
    EXPECT_LE(bytes.size(), 4096u) << "a minute of riding should record to at most 4 KB";

    const ReadResult back = decode(bytes, "0.1.0");
    ASSERT_TRUE(back.recording) << back.error;
    EXPECT_EQ(back.recording->run, kRun);
    EXPECT_EQ(back.recording->frames, 3600u);
    EXPECT_EQ(back.recording->changes, original.changes);
    EXPECT_EQ(back.recording->fps, 30u);
    EXPECT_EQ(back.recording->values, original.values);
    EXPECT_EQ(back.recording->taps, original.taps);

    // Played back in order or looked up at random, every frame gives what was recorded.
    Recorder again(kRun);
    Playback play(*back.recording);
    for (std::uint32_t f = 0; f < 3600; ++f) {
        // Re-recording what Playback returns must yield the same change list, which checks
        // in-order reading; the next line checks lookup by frame.
        again.sample(f, play.at(f));
        ASSERT_EQ(back.recording->at(f), original.at(f)) << "frame " << f;
    }
    EXPECT_EQ(again.recording().changes, original.changes);
    EXPECT_TRUE(play.over(3600));
}

TEST(Recording, QuantisingClampsAndKeepsTheEnds) {
    EXPECT_EQ(quantise(1.0f), 127);
    EXPECT_EQ(quantise(-1.0f), -127);
    EXPECT_EQ(quantise(7.0f), 127);
    EXPECT_EQ(quantise(-1e30f), -127);
    // Zero over zero is NaN, which compares false with every bound, so it needs an answer of its
    // own: centred.
    EXPECT_EQ(quantise(0.0f / 0.0f), 0);
    // 0.5 * 127 is 63.5, which rounds to 64.
    EXPECT_FLOAT_EQ(dequantise(quantise(0.5f)), 64.0f / 127.0f);
    // quantise stops at -127, but the byte can hold -128; it must still come back as -1 and not
    // slightly beyond.
    EXPECT_FLOAT_EQ(dequantise(-128), -1.0f);
}

TEST(Recording, ANothingChangedRunRecordsNoChanges) {
    Recorder rec(kRun);
    for (std::uint32_t f = 0; f < 100; ++f) rec.sample(f, {});
    rec.finish(100);
    const ReadResult back = decode(encode(rec.recording()), "0.1.0");
    ASSERT_TRUE(back.recording) << back.error;
    EXPECT_TRUE(back.recording->changes.empty());
    EXPECT_EQ(back.recording->frames, 100u);
}

TEST(Recording, EveryCutAndEveryFlippedBitIsRefused) {
    const std::vector<std::uint8_t> good = encode(aMinuteOfRiding());
    // Stops one short of the full size, since the uncut bytes are valid.
    for (std::size_t n = 0; n < good.size(); ++n) {
        const ReadResult r = decode(std::span(good).first(n), "0.1.0");
        ASSERT_FALSE(r.recording) << "cut to " << n << " bytes";
        ASSERT_FALSE(r.error.empty());
    }
    std::vector<std::uint8_t> bad = good;
    for (std::size_t i = 0; i < bad.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            bad[i] ^= static_cast<std::uint8_t>(1u << bit);
            ASSERT_FALSE(decode(bad, "0.1.0").recording) << "byte " << i << " bit " << bit;
            // Restores the byte so that each attempt differs from the good bytes by exactly one
            // bit.
            bad[i] = good[i];
        }
    }
}

/// A well-formed file (right checksum) whose contents lie.
std::vector<std::uint8_t> resealed(std::vector<std::uint8_t> bytes) {
    // Replaces the trailing four-byte checksum, lowest byte first: 0x11223344 is appended as 44 33
    // 22 11. The input must hold at least four bytes, or the size wraps.
    bytes.resize(bytes.size() - 4);
    const std::uint32_t sum = crc32(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    return bytes;
}

TEST(Recording, RefusesOtherBuildsAndContentsThatLie) {
    Recording other = aMinuteOfRiding();
    other.run.version = "0.0.9";
    const ReadResult oldBuild = decode(encode(other), "0.1.0");
    EXPECT_FALSE(oldBuild.recording);
    EXPECT_NE(oldBuild.error.find("0.0.9"), std::string::npos) << oldBuild.error;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    Recording past = aMinuteOfRiding();
    past.changes.back().frame = past.frames + 10; // a change after the run ended
    Recording twice = aMinuteOfRiding();
    twice.changes[2].frame = twice.changes[1].frame; // two changes on one frame
    std::vector<std::uint8_t> trailing = encode(aMinuteOfRiding());
    // Goes in ahead of the checksum, so resealing covers the extra byte.
    trailing.insert(trailing.end() - 4, 0x00);
    std::vector<std::uint8_t> format = encode(aMinuteOfRiding());
    format[4] = 9;
    // The first four are resealed, so the checksum matches and the refusal has to come from the
    // contents.
    const Case cases[] = {
        {"a change past the end", resealed(encode(past))},   {"two changes on one frame", resealed(encode(twice))},
        {"bytes after the last change", resealed(trailing)}, {"another format", resealed(format)},
        {"zeros", std::vector<std::uint8_t>(1000, 0)},
    };
    for (const Case& c : cases) {
        const ReadResult r = decode(c.bytes, "0.1.0");
        EXPECT_FALSE(r.recording) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << c.what;
    }
}

class RecordingFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("nitro-recording-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(RecordingFile, WritesWholeAndReadsBack) {
    const auto path = dir_ / "best.nrrec";
    ASSERT_EQ(writeFile(path, aMinuteOfRiding()), "");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "best.nrrec.part"));
    const ReadResult r = readFile(path, "0.1.0");
    ASSERT_TRUE(r.recording) << r.error;
    EXPECT_EQ(r.recording->changes, aMinuteOfRiding().changes);
}

TEST_F(RecordingFile, RefusesMissingHugeAndEmptyFilesInOneLine) {
    const auto huge = dir_ / "zeros";
    // resize_file needs an existing file, so an empty one is created first.
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, 100u << 20); // 100 MB of zeros, never read
    const auto empty = dir_ / "empty";
    std::ofstream(empty).close();
    // The last path is the folder itself, which exists but is not a readable file.
    for (const auto& path : {huge, empty, dir_ / "missing", dir_}) {
        const ReadResult r = readFile(path, "0.1.0");
        EXPECT_FALSE(r.recording) << path;
        EXPECT_FALSE(r.error.empty()) << path;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
    }
    EXPECT_NE(writeFile(dir_ / "no-such-folder" / "x.nrrec", aMinuteOfRiding()), "");
}

} // namespace
} // namespace game::replay
