/*
 * Builds the notice as a panel with a label under the scene's canvas and attaches a timer that
 * destroys the panel when it runs out. The panel is found again by its object name, which is how a
 * new notice replaces the old one.
 */
#include "game/interface/Notice.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/interface/Widgets.h"

namespace game {

namespace {
/// Above the game's panels, below ad overlays.
constexpr int kNoticeLayer = 200;
} // namespace

void showNotice(eng::Scene& scene, std::string text, float seconds) {
    if (eng::GameObject* old = scene.find("Notice")) scene.destroy(*old);
    eng::GameObject* canvas = scene.find("Canvas");
    // A scene that has no canvas yet gets one here, so the notice does not depend on the scene's
    // own interface.
    eng::GameObject& parent = canvas ? *canvas : interface::canvas(scene);
    eng::GameObject& banner = interface::panel(
        scene, parent, "Notice", interface::at({0.5f, 0.0f}, {0.0f, 76.0f}, {460.0f, 56.0f}, kNoticeLayer),
        interface::colors::kModal, 14.0f);
    interface::label(scene, banner, "NoticeText", interface::fill(kNoticeLayer + 1), std::move(text), 22.0f).color =
        interface::colors::kYellowText;
    banner.add<NoticeTimer>().secondsLeft = seconds;
}

void showNoticeOnFirstScene(eng::Engine& engine, std::string text) {
    // The hook keeps its own text and flag, and mutable lets it change the flag. Later scene loads
    // still call it but return at once.
    engine.addSceneLoadedHook([text = std::move(text), shown = false](eng::Scene& scene) mutable {
        if (shown) return;
        shown = true;
        showNotice(scene, text, kSessionNoticeSeconds);
    });
}

void NoticeTimer::update() {
    secondsLeft -= time().unscaledDeltaTime;
    if (secondsLeft <= 0.0f) destroy(object());
}

} // namespace game
