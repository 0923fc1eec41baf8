#pragma once
// Words on screen that name keys: "Hold WHEELIE (W or Space) for a boost". The keys are
// written in parentheses; a player on a touch screen, who has none, reads the line
// without them ("Hold WHEELIE for a boost"). Which one shows follows the player's last
// press (a finger, or a key, mouse button or gamepad), so a phone never shows keys and a
// desktop player keeps them.
#include <string>
#include <string_view>

#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game::common {

/// `text` with each " (…)" key hint dropped when `touch`; as written otherwise.
[[nodiscard]] std::string keyHintsFor(std::string_view text, bool touch);

/// Keeps one label's text as written or without its key hints, by the last press. A line
/// whose touch form is not the written one less its keys gives it in `touchText`.
class KeyHintText : public eng::Behaviour {
public:
    eng::Ref<eng::Label> label; ///< the label rewritten (the object's own when empty)
    std::string text;           ///< as written, keys in parentheses
    std::string touchText;      ///< the words on a touch screen (empty: `text` less its keys)

    void update() override;

private:
    int shownFor_ = -1; ///< the press kind the label was last written for (-1: not yet)
};

/// Puts a KeyHintText on the label's object with the label's own text as written.
KeyHintText& followKeyHints(eng::Label& label, std::string touchText = {});

} // namespace game::common
