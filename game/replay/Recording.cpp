/*
 * Records control changes, plays them back, and converts a recording to and from a compact
 * checksummed byte format. A run is stored as changes, not frames: Recorder drops samples equal to
 * the last, and Recording::at and Playback::at give the latest change at or before a frame. encode
 * and decode must handle the same fields in the same order, and a change's bytes depend on the
 * change before it. readFile and writeFile wrap them for disk. Failures come back as text: in
 * ReadResult when reading, as a non-empty string from writeFile.
 */
#include "game/replay/Recording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

namespace game::replay {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'N', 'R', 'R', 'C'};
constexpr std::uint8_t kFormat = 1;
// The first two bits carry the buttons' state itself; the other two say that a steer or tilt byte
// comes after the flags.
constexpr std::uint8_t kWheelie = 1, kJump = 2, kSteerFollows = 4, kTiltFollows = 8;
constexpr std::uint8_t kKnownFlags = kWheelie | kJump | kSteerFollows | kTiltFollows;
/// Longest string field accepted (versions, modes, keys and buttons are a few characters;
/// stored string values a little more).
constexpr std::uint64_t kMaxStringBytes = 256;
/// Most stored values a run starts from (the game declares a few dozen keys).
constexpr std::uint64_t kMaxValues = 1024;
// These tags are written into recordings, so renumbering them would make existing ones misread.
enum ValueType : std::uint8_t { kInt = 0, kFloat = 1, kString = 2 };

// Interleaves the signs so that small negatives stay short as varints: 0, -1, 1, -2 become 0, 1,
// 2, 3. A plain cast of -1 would take ten bytes.
std::uint64_t zigzag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t unzigzag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
void putVarint(std::vector<std::uint8_t>& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

void putString(std::vector<std::uint8_t>& out, std::string_view s) {
    putVarint(out, s.size());
    out.insert(out.end(), s.begin(), s.end());
}

/// Reads fields off the front of a byte range; once anything is missing or malformed it
/// stays failed and every later read gives 0.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte() {
        if (!ok_ || pos_ >= bytes_.size()) return fail();
        return bytes_[pos_++];
    }
    std::uint64_t varint() {
        std::uint64_t v = 0;
        // Ten bytes cover 64 bits; if the tenth still says more follow, the read fails.
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = byte();
            if (!ok_) return 0;
            v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return fail();
    }
    /// A varint that must fit `limit`.
    std::uint64_t bounded(std::uint64_t limit) {
        const std::uint64_t v = varint();
        return v <= limit ? v : fail();
    }
    std::string string() {
        const std::uint64_t n = bounded(kMaxStringBytes);
        // Compares with the bytes left instead of adding n to pos_, and checks before anything is
        // copied.
        if (!ok_ || bytes_.size() - pos_ < n) return fail(), std::string();
        std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
        pos_ += n;
        return s;
    }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(byte()) << (8 * i);
        return v;
    }
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::uint8_t fail() {
        ok_ = false;
        return 0;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// A result without a recording carries the reason; decode's success is the reverse, a recording
// and an empty error.
ReadResult refused(std::string why) { return {std::nullopt, std::move(why)}; }

/// The changes, read after the header; false on anything out of order or malformed.
bool readChanges(Reader& in, std::uint64_t count, std::uint32_t frames, std::vector<ControlChange>& out) {
    // Starts from default controls, as encode does, since a steer or tilt that is not flagged
    // keeps the value of the change before.
    RecordedControls now;
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        // Frames are stored as distances: changes at 10 and 25 come as 10 and 15. The first may be
        // 0, a change on frame 0.
        const std::uint64_t delta = in.bounded(frames);
        if (i > 0 && delta == 0) return false; // two changes on one frame
        frame += delta;
        const std::uint8_t flags = in.byte();
        // Bits outside the known four are refused, because their meaning, and any bytes they might
        // announce, would be unknown.
        if (frame >= frames || (flags & ~kKnownFlags)) return false;
        RecordedControls next = now;
        next.wheelie = flags & kWheelie;
        next.jump = flags & kJump;
        if (flags & kSteerFollows) next.steer = static_cast<std::int8_t>(in.byte());
        if (flags & kTiltFollows) next.tilt = static_cast<std::int8_t>(in.byte());
        if (next == now && i > 0) return false; // a change that changes nothing
        now = next;
        out.push_back({static_cast<std::uint32_t>(frame), now});
    }
    return in.ok();
}

bool readValues(Reader& in, std::vector<StartValue>& out) {
    const std::uint64_t count = in.bounded(kMaxValues);
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        StartValue v;
        v.key = in.string();
        switch (in.byte()) {
        case kInt: {
            const std::int64_t n = unzigzag(in.varint());
            // The varint can hold 64 bits, so the range is checked before narrowing to int.
            if (n < INT32_MIN || n > INT32_MAX) return false;
            v.value = static_cast<int>(n);
            break;
        }
        case kFloat: {
            const std::uint32_t bits = in.u32();
            float f = 0.0f;
            // Copies the bit pattern, so a float returns exactly as it was written.
            std::memcpy(&f, &bits, sizeof f);
            v.value = f;
            break;
        }
        case kString: v.value = in.string(); break;
        default: return false;
        }
        out.push_back(std::move(v));
    }
    return in.ok();
}

bool readTaps(Reader& in, std::uint32_t frames, std::vector<ButtonTap>& out) {
    const std::uint64_t count = in.bounded(frames);
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        // Unlike control changes, taps may share a frame (distance 0), and one may fall on frame
        // == frames.
        frame += in.bounded(frames);
        if (frame > frames) return false;
        out.push_back({static_cast<std::uint32_t>(frame), in.string()});
    }
    return in.ok();
}

void putValues(std::vector<std::uint8_t>& out, const std::vector<StartValue>& values) {
    putVarint(out, values.size());
    for (const StartValue& v : values) {
        putString(out, v.key);
        if (const int* n = std::get_if<int>(&v.value)) {
            out.push_back(kInt);
            putVarint(out, zigzag(*n));
        } else if (const float* f = std::get_if<float>(&v.value)) {
            out.push_back(kFloat);
            std::uint32_t bits = 0;
            std::memcpy(&bits, f, sizeof bits);
            // Lowest byte first by shifting, so the bytes do not depend on the machine's byte
            // order; Reader::u32 undoes it.
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        } else {
            out.push_back(kString);
            putString(out, std::get<std::string>(v.value));
        }
    }
}

void putTaps(std::vector<std::uint8_t>& out, const std::vector<ButtonTap>& taps) {
    putVarint(out, taps.size());
    std::uint32_t last = 0;
    for (const ButtonTap& t : taps) {
        // Unsigned subtraction: taps must be in frame order, or the distance wraps to a huge
        // number.
        putVarint(out, t.frame - last);
        putString(out, t.button);
        last = t.frame;
    }
}

} // namespace

std::int8_t quantise(float value) {
    // NaN compares unequal to itself and becomes 0, since clamp would let it through to lround.
    // Otherwise the range maps to -127..127: -0.30 gives -38, which dequantise returns as about
    // -0.299.
    if (!(value == value)) return 0;
    return static_cast<std::int8_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 127.0f));
}

// quantise does not produce -128, but a file's byte can; it is held to -127 so the result stays
// within -1..1.
float dequantise(std::int8_t step) { return static_cast<float>(std::max<int>(step, -127)) / 127.0f; }

// Searches afresh on each call, so frames may be asked for in any order. Before the first change
// it gives default controls.
RecordedControls Recording::at(std::uint32_t frame) const {
    auto after = std::upper_bound(changes.begin(), changes.end(), frame,
                                  [](std::uint32_t f, const ControlChange& c) { return f < c.frame; });
    return after == changes.begin() ? RecordedControls{} : std::prev(after)->controls;
}

void Recorder::sample(std::uint32_t frame, RecordedControls controls) {
    // With nothing recorded yet the comparison is with default controls, so a run that starts idle
    // stores no change until something moves.
    const RecordedControls before =
        recording_.changes.empty() ? RecordedControls{} : recording_.changes.back().controls;
    if (controls == before) return;
    if (!recording_.changes.empty() && recording_.changes.back().frame >= frame) return; // frames go forward only
    recording_.changes.push_back({frame, controls});
    // Only a stored change raises frames here; samples dropped above leave the length as it was.
    recording_.frames = std::max(recording_.frames, frame + 1);
}

// Walks a cursor forward and passes over several changes if frames were skipped. It does not go
// back: asking for an earlier frame returns the controls already reached.
RecordedControls Playback::at(std::uint32_t frame) {
    const auto& changes = recording_->changes;
    while (next_ < changes.size() && changes[next_].frame <= frame) current_ = changes[next_++].controls;
    return current_;
}

std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
    // The table is built on the first call and kept for later ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> encode(const Recording& r) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(kFormat);
    putString(out, r.run.version);
    putString(out, r.run.mode);
    // Negative scene and bike numbers are written as 0, since the cast to unsigned would turn them
    // into huge values.
    putVarint(out, static_cast<std::uint64_t>(std::max(r.run.scene, 0)));
    putVarint(out, r.run.seed);
    putVarint(out, static_cast<std::uint64_t>(std::max(r.run.bike, 0)));
    putVarint(out, r.frames);
    putVarint(out, r.fps);
    putVarint(out, r.random[0]);
    putVarint(out, r.random[1]);
    putValues(out, r.values);
    putVarint(out, r.changes.size());
    RecordedControls before;
    std::uint32_t lastFrame = 0;
    for (const ControlChange& c : r.changes) {
        // Changes must be in rising frame order, which Recorder::sample ensures, or the
        // subtraction wraps.
        putVarint(out, c.frame - lastFrame);
        std::uint8_t flags = (c.controls.wheelie ? kWheelie : 0) | (c.controls.jump ? kJump : 0);
        // Only what differs from the change before takes a byte: steering from 0 to 127 with tilt
        // unchanged and no buttons gives flags 4 and the single byte 0x7f.
        if (c.controls.steer != before.steer) flags |= kSteerFollows;
        if (c.controls.tilt != before.tilt) flags |= kTiltFollows;
        out.push_back(flags);
        if (flags & kSteerFollows) out.push_back(static_cast<std::uint8_t>(c.controls.steer));
        if (flags & kTiltFollows) out.push_back(static_cast<std::uint8_t>(c.controls.tilt));
        before = c.controls;
        lastFrame = c.frame;
    }
    putTaps(out, r.taps);
    // The sum covers everything written so far, magic included, so it has to be appended last.
    const std::uint32_t sum = crc32(out);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    return out;
}

ReadResult decode(std::span<const std::uint8_t> bytes, std::string_view buildVersion) {
    if (bytes.empty()) return refused("the recording is empty");
    // The least size is 9: four bytes of magic, one of format and four of checksum. It also keeps
    // the subtraction below from wrapping.
    if (bytes.size() < kMagic.size() + 5 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return refused("not a recording of this game");
    const auto body = bytes.first(bytes.size() - 4);
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= static_cast<std::uint32_t>(bytes[body.size() + i]) << (8 * i);
    // Checked before any field is parsed, so ordinary damage is reported as such and not as an odd
    // field.
    if (crc32(body) != stored) return refused("the recording is damaged (its checksum does not match)");

    Reader in(body.subspan(kMagic.size()));
    if (in.byte() != kFormat) return refused("the recording is in a format this build does not read");
    Recording r;
    r.run.version = in.string();
    r.run.mode = in.string();
    r.run.scene = static_cast<int>(in.bounded(255));
    r.run.seed = in.varint();
    r.run.bike = static_cast<int>(in.bounded(255));
    r.frames = static_cast<std::uint32_t>(in.bounded(UINT32_MAX));
    r.fps = static_cast<std::uint32_t>(in.bounded(1000));
    // Braces evaluate left to right, so the two reads keep the order encode wrote them in;
    // function arguments would not promise that.
    r.random = {in.varint(), in.varint()};
    // One test covers all the header reads, because a failed Reader stays failed and gives zeros.
    if (!in.ok() || r.fps == 0) return refused("the recording is damaged (its header is cut short)");
    if (r.run.version != buildVersion)
        return refused("the recording is from version " + r.run.version + ", this is " + std::string(buildVersion));
    if (!readValues(in, r.values)) return refused("the recording is damaged (its stored values do not read back)");
    const std::uint64_t count = in.bounded(r.frames);
    // count may be as large as frames, up to about four billion, so the reservation is capped by
    // the bytes present; each change takes at least two.
    r.changes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, body.size())));
    // The operands run in order, changes before taps, as the bytes lie. Bytes left over at the end
    // are refused as well.
    if (!readChanges(in, count, r.frames, r.changes) || !readTaps(in, r.frames, r.taps) || !in.atEnd())
        return refused("the recording is damaged (its controls do not read back)");
    return {std::move(r), {}};
}

ReadResult readFile(const std::filesystem::path& path, std::string_view buildVersion) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return refused("cannot read the recording " + path.string() + ": " + ec.message());
    // The size is limited before the buffer is allocated.
    if (size > kMaxRecordingBytes) return refused("the recording " + path.string() + " is too large to be one");
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // An unopened file or a short read both fail here. An empty file reads zero bytes and is left
    // for decode to refuse.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return refused("cannot read the recording " + path.string());
    ReadResult r = decode(bytes, buildVersion);
    if (!r.recording) r.error = path.string() + ": " + r.error;
    return r;
}

std::string writeFile(const std::filesystem::path& path, const Recording& recording) {
    const std::vector<std::uint8_t> bytes = encode(recording);
    // Writes to a neighbour file first and renames it over the target, so a failed write leaves an
    // earlier recording untouched.
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors of buffered writes before the stream is tested; the end of
        // the block closes the file ahead of the rename.
        file.flush();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return "cannot write the recording " + path.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot write the recording " + path.string();
    }
    return {};
}

} // namespace game::replay
