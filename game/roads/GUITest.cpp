#include "game/roads/GUITest.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/interface/TurnDeviceNotice.h"
#include "game/roads/ItemPlacer.h"

namespace game::roads {

namespace {
/// Screen pixels per reference pixel: height / 450, as the rest of the interface, but no
/// more than lets the panel (210 wide) take about two thirds of a narrow screen.
float scaleOf(int width, int height) {
    return std::min(static_cast<float>(height) / 450.0f, static_cast<float>(width) / 320.0f);
}
eng::GuiRect scaled(float x, float y, float w, float h, float s) { return {x * s, y * s, w * s, h * s}; }
/// The frame drawn round the button of the mode in use (twice, so that it stands out).
eng::GuiRect ring(const eng::GuiRect& r, float s) {
    return {r.x - 5.0f * s, r.y - 5.0f * s, r.width + 10.0f * s, r.height + 10.0f * s};
}
} // namespace

GUITest::Layout GUITest::layoutFor(int width, int height) {
    const float s = scaleOf(width, height);
    return {scaled(10, 10, 200, 182, s), scaled(20, 54, 180, 62, s), scaled(20, 122, 180, 62, s)};
}

void GUITest::onGui(eng::ImmediateGui& gui) {
    const eng::Screen screen = engine().screen();
    if (isPortrait(screen.width, screen.height)) return; // the "turn your device" card covers the scene
    const float s = scaleOf(screen.width, screen.height);
    const Layout l = layoutFor(screen.width, screen.height);
    const bool curve = itemPlacer && itemPlacer->Kind == RoadKind::Curve;
    gui.box(l.panel, "Road Type");
    for (int i = 0; i < 2; ++i) gui.box(ring(curve ? l.curve : l.straight, s), "");
    if (gui.button(l.straight, "Straight") && itemPlacer) itemPlacer->SetMode("Straight!");
    if (gui.button(l.curve, "Curve") && itemPlacer) itemPlacer->SetMode("Curved!");
}

} // namespace game::roads
