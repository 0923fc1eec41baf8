/*
 * A label's written text is kept apart from what it shows, so key hints can be dropped and brought
 * back as the player changes between touch and other input.
 */
#include "game/common/KeyHints.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

namespace game::common {

std::string keyHintsFor(std::string_view text, bool touch) {
    if (!touch) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find(" (", i);
        // A missing opening passes npos on to close, so one test ends both cases and an unclosed
        // hint stays as written.
        const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        // In "Hold WHEELIE (W or Space) for a boost" open is 12 and close 24; copying resumes at
        // 25, with the space before "for".
        i = close + 1;
    }
    return out;
}

void KeyHintText::update() {
    eng::Label* shown = label ? label.get() : object().get<eng::Label>();
    if (!shown) return;
    const bool touch = input().lastPressByTouch();
    if (shownFor_ == static_cast<int>(touch)) return; // written once per change of press kind
    shownFor_ = static_cast<int>(touch);
    shown->text = touch && !touchText.empty() ? touchText : keyHintsFor(text, touch);
}

KeyHintText& followKeyHints(eng::Label& label, std::string touchText) {
    auto& hints = label.object().add<KeyHintText>();
    hints.label = &label;
    hints.text = label.text;
    hints.touchText = std::move(touchText);
    return hints;
}

} // namespace game::common
