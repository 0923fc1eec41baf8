#pragma once
// A recorded run: which run it was (mode, scene, seed, bike, the build that rode it) and
// the rider's controls as they changed, frame by frame. The game is deterministic, so
// feeding the same controls to the same seed on the same build rides the very same run.
//
// Besides the controls it keeps what else shapes the run: the frame rate it ran at, the
// stored values the run started from (the tutorial seen or not, the control mode, the
// best so far) and the taps on the buttons that change how a run goes (the tutorial card
// away, tilt or buttons, pause and resume, the rewind), each with its frame.
//
// On disk (little-endian, integers as LEB128 varints unless a width is given):
//   "NRRC"  format:u8  version:string  mode:string  scene  seed  bike  frames  fps
//           random:u64 u64 (where the random source stood as the run's scene loaded)
//   values: count, each key:string type:u8 (0 int: zigzag varint, 1 float: u32 bits,
//           2 string: string)
//   changes: count, each frame delta, flags:u8 (1 wheelie, 2 jump, 4 steer follows,
//            8 tilt follows), [steer:i8] [tilt:i8]
//   taps: count, each frame delta, button:string (a slider's move: "NAME=VALUE")
//   crc32:u32 of every byte before it
// A string is its length then its bytes. A minute of riding is a few hundred bytes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game::replay {

/// The controls of one frame as a recording keeps them: steering and the tilt reading
/// in steps of 1/127 over -1..1.
struct RecordedControls {
    std::int8_t steer = 0; ///< -127 full left .. 127 full right
    std::int8_t tilt = 0;  ///< device tilt reading, -127..127 for -1..1
    bool wheelie = false;
    bool jump = false;
    bool operator==(const RecordedControls&) const = default;
};

/// -1..1 to -127..127 (nearest step; out-of-range and non-finite values are clamped, NaN reads 0).
[[nodiscard]] std::int8_t quantise(float value);
[[nodiscard]] float dequantise(std::int8_t step);

/// What run a recording is of.
struct RunIdentity {
    std::string version;    ///< the build that rode it ("0.1.0")
    std::string mode;       ///< "endless", "level" or "arena"
    int scene = 0;          ///< build index of the scene ridden (a level's number for races)
    std::uint64_t seed = 0; ///< the random source's seed
    int bike = 0;           ///< the selected bike
    bool operator==(const RunIdentity&) const = default;
};

/// The controls from `frame` on (frames count from the run's first frame, 0).
struct ControlChange {
    std::uint32_t frame = 0;
    RecordedControls controls;
    bool operator==(const ControlChange&) const = default;
};

/// A stored value as the run found it at its start.
struct StartValue {
    std::string key;
    std::variant<int, float, std::string> value;
    bool operator==(const StartValue&) const = default;
};

/// A tap on a named button in the input step of `frame`.
struct ButtonTap {
    std::uint32_t frame = 0;
    std::string button;
    bool operator==(const ButtonTap&) const = default;
};

struct Recording {
    RunIdentity run;
    std::uint32_t frames = 0;              ///< frames the run lasted
    std::uint32_t fps = 60;                ///< the run's fixed frame rate (1/fps s a frame)
    std::array<std::uint64_t, 2> random{}; ///< the random source's state as the scene loaded
    std::vector<StartValue> values;        ///< the stored values the run started from
    std::vector<ControlChange> changes;    ///< in frame order, each unlike the one before it
    std::vector<ButtonTap> taps;           ///< in frame order

    /// The controls in effect at `frame` (all released before the first change).
    [[nodiscard]] RecordedControls at(std::uint32_t frame) const;
};

/// Builds a recording as the run goes: one call a frame, kept only when something changed.
class Recorder {
public:
    explicit Recorder(RunIdentity run) { recording_.run = std::move(run); }
    /// The controls of `frame`; frames must come in increasing order.
    void sample(std::uint32_t frame, RecordedControls controls);
    /// The run ended after `frames` frames.
    void finish(std::uint32_t frames) { recording_.frames = std::max(recording_.frames, frames); }
    [[nodiscard]] const Recording& recording() const { return recording_; }

private:
    Recording recording_;
};

/// Gives a recording's controls back frame by frame, in increasing frame order, in
/// constant time a frame.
class Playback {
public:
    explicit Playback(const Recording& recording) : recording_(&recording) {}
    [[nodiscard]] RecordedControls at(std::uint32_t frame);
    /// Past the recording's last frame.
    [[nodiscard]] bool over(std::uint32_t frame) const { return frame >= recording_->frames; }

private:
    const Recording* recording_;
    std::size_t next_ = 0;
    RecordedControls current_;
};

/// The largest recording file read (an hour of busy riding is well under this).
inline constexpr std::uintmax_t kMaxRecordingBytes = 4u << 20;

[[nodiscard]] std::vector<std::uint8_t> encode(const Recording& recording);

/// A recording read back, or why it was refused (one line for the player).
struct ReadResult {
    std::optional<Recording> recording;
    std::string error;
};

/// Decodes `bytes`; refuses anything damaged, cut short or from another build than
/// `buildVersion`.
[[nodiscard]] ReadResult decode(std::span<const std::uint8_t> bytes, std::string_view buildVersion);
/// Reads and decodes a file, refusing one over kMaxRecordingBytes before reading it.
[[nodiscard]] ReadResult readFile(const std::filesystem::path& path, std::string_view buildVersion);
/// Writes the file whole or not at all (a temporary beside it, then renamed over it);
/// the error is empty on success.
[[nodiscard]] std::string writeFile(const std::filesystem::path& path, const Recording& recording);

/// CRC-32 (the common polynomial, 0xEDB88320 reflected), as the file's last four bytes.
[[nodiscard]] std::uint32_t crc32(std::span<const std::uint8_t> bytes);

} // namespace game::replay
