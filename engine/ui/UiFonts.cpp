#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <filesystem>

namespace eng {

namespace {
constexpr float kSizes[] = {16.0f, 24.0f, 36.0f, 54.0f, 80.0f, 120.0f};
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
    for (const std::string& p : uiFontCandidates()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) {
            path_ = p;
            break;
        }
    }
    // Printable ASCII and Latin-1: scores, names and the odd sign.
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0};
    if (!path_.empty()) {
        for (float size : kSizes) {
            ImFontConfig cfg;
            cfg.OversampleH = size < 30.0f ? 2 : 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = true;
            ImFont* f = atlas.AddFontFromFileTTF(path_.c_str(), size, &cfg, ranges);
            if (!f) {
                bakes_.clear();
                path_.clear();
                break;
            }
            bakes_.push_back({size, f});
        }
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
