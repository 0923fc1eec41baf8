#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>

namespace eng {

namespace {
constexpr float kSizes[] = {16.0f, 24.0f, 36.0f, 54.0f, 80.0f, 120.0f};

/// The whole file in a block the atlas may free (IM_ALLOC'd), or nullptr when it cannot be read.
void* readWhole(const std::string& path, int& size) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (length <= 0 || length > (1 << 30)) return nullptr;
    void* block = IM_ALLOC(static_cast<std::size_t>(length));
    if (!in.seekg(0).read(static_cast<char*>(block), length)) {
        IM_FREE(block);
        return nullptr;
    }
    size = static_cast<int>(length);
    return block;
}
} // namespace

const std::vector<std::string>& uiFontCandidates() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    };
    return paths;
}

bool UiFonts::load(ImFontAtlas& atlas, std::string& note) {
    bakes_.clear();
    path_.clear();
    // The atlas is as tall as its glyphs need (rounded up to a power of two it was up to
    // twice that, on the CPU while it is built and in the texture for good).
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    for (const std::string& p : uiFontCandidates()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) {
            path_ = p;
            break;
        }
    }
    // Printable ASCII and Latin-1: scores, names and the odd sign.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0};
    // The file is read once: every bake reads the same bytes, which the atlas owns through
    // the first bake and frees with the rest of its input once the glyphs are baked.
    int size = 0;
    void* data = path_.empty() ? nullptr : readWhole(path_, size);
    if (!data) path_.clear();
    for (float bakeSize : kSizes) {
        if (!data) break;
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = bakes_.empty();
        cfg.OversampleH = bakeSize < 30.0f ? 2 : 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        bakes_.push_back({bakeSize, atlas.AddFontFromMemoryTTF(data, size, bakeSize, &cfg, ranges)});
    }
    if (!bakes_.empty()) return true;
    atlas.Clear();
    ImFontConfig cfg;
    cfg.SizePixels = 13.0f;
    bakes_.push_back({13.0f, atlas.AddFontDefault(&cfg)});
    note = "no TTF font found (install fonts-dejavu-core); using the built-in font";
    return false;
}

ImFont* UiFonts::pick(float pixels) const {
    if (bakes_.empty()) return nullptr;
    for (const Bake& b : bakes_)
        if (b.size >= pixels * 0.95f) return b.font;
    return bakes_.back().font;
}

} // namespace eng
