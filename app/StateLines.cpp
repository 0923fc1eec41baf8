/*
 * Prints a line of key=value pairs about the current frame to standard output, for scripts.
 * printStateLine gathers the scene, its mode's figures and the focused control, and copes with
 * each being absent.
 */
#include "app/StateLines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/scenes/ModeTable.h"

namespace app {

namespace {

/// The control the keys' focus is on, or nullptr.
const eng::GameObject* focusedControl(eng::Scene& scene) {
    for (const eng::UiRect* r : scene.all<eng::UiRect>())
        if (r->focused && r->isActiveAndEnabled()) return &r->object();
    return nullptr;
}

} // namespace

bool stateLinesWanted() {
    const char* v = std::getenv("NITRO_STATE_LINES");
    return v && std::strcmp(v, "1") == 0;
}

void printStateLine(eng::Engine& engine, long long frame) {
    eng::Scene* scene = engine.scene();
    const int index = scene ? scene->buildIndex() : -1;
    const game::Mode* mode = game::modeOf(index);
    const std::string figures = scene && mode && mode->state ? mode->state(*scene) : std::string();
    const eng::GameObject* focus = scene ? focusedControl(*scene) : nullptr;
    // Without a scene the index is -1. Focus and figures bring their own leading space, so an
    // absent one leaves no gap.
    std::printf("state frame=%lld scene=%d screen=%dx%d%s%s%s%s step=%llu\n", frame, index, engine.screen().width,
                engine.screen().height, focus ? " focus=" : "", focus ? focus->name().c_str() : "",
                figures.empty() ? "" : " ", figures.c_str(), static_cast<unsigned long long>(engine.time().frameCount));
    // Flushed each time so that a script reading through a pipe gets the line at once, not when
    // the buffer fills.
    std::fflush(stdout);
}

} // namespace app
