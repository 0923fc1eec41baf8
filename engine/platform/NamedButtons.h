#pragma once
// Holds on-screen buttons by object name for keys and gamepad buttons. Several sources may
// hold one button (Left and A): it is pressed by the first and released and clicked when
// the last lets go. A button that is hidden, greyed or missing when its key goes down is
// not held, so that key's release does nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/Button.h"
#include "engine/core/Ref.h"

namespace eng {

class Scene;

class NamedButtons {
public:
    /// Source `sourceId` went down: presses the button named `name` unless already held.
    void down(Scene& scene, std::string_view name, int sourceId);
    /// Source `sourceId` went up: the last holder releases and clicks the button.
    void up(std::string_view name, int sourceId);
    /// Releases every held button without clicking (focus lost, scene change).
    void cancelAll();
    /// Whether some source holds the button named `name`.
    [[nodiscard]] bool holding(std::string_view name) const;

private:
    struct Hold {
        std::string name;
        Ref<Button> button;
        std::vector<int> sources;
    };
    Hold* find(std::string_view name);
    std::vector<Hold> holds_;
};

/// The button on the first shown object with this name, or nullptr.
Button* findButton(Scene& scene, std::string_view name);

/// Taps (press, release, click) the named button if it accepts input; true when it did.
bool tapButton(Scene& scene, std::string_view name);

} // namespace eng
