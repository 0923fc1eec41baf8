#pragma once
// The interface's fonts: one readable TTF (DejaVu Sans Bold from fonts-dejavu-core) baked
// at a few sizes, so text of any size is drawn from a bake at least as large and stays
// crisp. Without the TTF, ImGui's own font is used, scaled.
#include <string>
#include <vector>

#include "engine/ui/UiOutlines.h"

struct ImFont;
struct ImFontAtlas;

namespace eng {

class UiFonts {
public:
    /// Fills `atlas` (before the renderer builds its texture). False when the TTF was
    /// missing and the built-in font stands in; `note` then says so.
    bool load(ImFontAtlas& atlas, std::string& note);
    /// The bake to draw text of `pixels` height with.
    [[nodiscard]] ImFont* pick(float pixels) const;
    /// Path of the TTF in use, or empty for the built-in font.
    [[nodiscard]] const std::string& path() const { return path_; }
    /// The bakes' outline layer (built with the atlas, see UiOutlines).
    [[nodiscard]] const UiOutlines& outlines() const { return outlines_; }
    [[nodiscard]] UiOutlines& outlines() { return outlines_; }

private:
    struct Bake {
        float size;
        ImFont* font;
    };
    std::vector<Bake> bakes_;
    std::string path_;
    UiOutlines outlines_;
};

/// Candidate TTF paths, best first.
const std::vector<std::string>& uiFontCandidates();

} // namespace eng
