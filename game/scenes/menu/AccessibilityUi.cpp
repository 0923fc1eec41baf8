// The settings' ACCESSIBILITY button and the dialog it opens: text size, left-handed
// layout, reduced motion (game/menus/AccessibilitySettings.h), the ghosts of the best runs
// (game/menus/GhostSetting.h), and BACK to the settings.
#include "engine/components/Button.h"
#include "game/common/RefActions.h"
#include "game/menus/AccessibilitySettings.h"
#include "game/menus/GhostSetting.h"
#include "game/interface/Widgets.h"
#include "game/scenes/menu/MenuParts.h"

namespace game::scenes::menu {

namespace {

using namespace game::interface;

/// Above the settings box (31..34).
constexpr int kLayer = 36;

/// One toggle row: a button whose label the toggles keep up to date.
eng::Label& toggleRow(eng::Scene& scene, eng::GameObject& box, const char* name, float y) {
    // No text is given here; the component that receives the returned label as its caption
    // supplies it.
    return labelledButton(scene, box, name, at({0.5f, 0.0f}, {0.0f, y}, {400.0f, 52.0f}, kLayer + 2), colors::kAction,
                          20.0f);
}

} // namespace

void buildAccessibility(eng::Scene& scene, eng::GameObject& settingsBox) {
    // The dialog is a child of the settings box but sits on higher layers: the dim sheet on 36,
    // the box on 37 and its contents on 38.
    eng::GameObject& dim = panel(scene, settingsBox, "AccessibilityPanel", fill(kLayer), colors::kDim, 18.0f);
    eng::GameObject& box = panel(scene, dim, "AccessibilityBox",
                                 at({0.5f, 0.5f}, {0.0f, 0.0f}, {460.0f, 400.0f}, kLayer + 1), colors::kModal, 18.0f);
    label(scene, box, "AccessibilityTitle", at({0.5f, 0.0f}, {0.0f, 14.0f}, {420.0f, 40.0f}, kLayer + 2),
          "ACCESSIBILITY", 30.0f)
        .color = colors::kYellowText;
    // Added before the rows because their click handlers refer to it. The handlers capture the
    // component itself, not a local copy, so it has to live as long as the buttons do.
    auto& toggles = box.add<AccessibilityToggles>();
    eng::Label& text = toggleRow(scene, box, "TextSizeButton", 66.0f);
    eng::Label& hands = toggleRow(scene, box, "LeftHandedButton", 128.0f);
    eng::Label& motion = toggleRow(scene, box, "ReducedMotionButton", 190.0f);
    // The lookup is not checked: it relies on labelledButton() putting the Button on the same
    // object as the label it returns.
    text.object().get<eng::Button>()->bindClick([&toggles] { toggles.NextTextSize(); });
    hands.object().get<eng::Button>()->bindClick([&toggles] { toggles.ToggleLeftHanded(); });
    motion.object().get<eng::Button>()->bindClick([&toggles] { toggles.ToggleReducedMotion(); });
    toggles.textSizeCaption = &text;
    toggles.leftHandedCaption = &hands;
    toggles.reducedMotionCaption = &motion;
    auto& ghosts = box.add<GhostSetting>();
    // Rows are 52 tall and 62 apart. This one ends at 304 and BACK starts at 330 in the 400 tall
    // box, so a fifth row at 314 would overlap it.
    eng::Label& ghostRow = toggleRow(scene, box, "GhostsButton", 252.0f);
    ghostRow.object().get<eng::Button>()->bindClick([&ghosts] { ghosts.ToggleGhosts(); });
    ghosts.caption = &ghostRow;
    eng::Button& back = button(scene, box, "CloseAccessibility",
                               at({0.5f, 1.0f}, {0.0f, -16.0f}, {200.0f, 54.0f}, kLayer + 2), "BACK", colors::kGo);
    back.answersBack = true;
    // Only hides the dialog; each toggle has already acted on its own click, so there is nothing
    // to confirm or undo.
    back.bindClick([&dim] { dim.setActive(false); });
    dim.setActive(false);

    // Belongs to the settings box, not to the dialog, which starts hidden. In the 640 wide box it
    // spans 232 to 408, leaving 8 clear on each side between QUIT GAME and the settings' own BACK.
    button(scene, settingsBox, "AccessibilityButton", at({0.5f, 1.0f}, {0.0f, -14.0f}, {176.0f, 56.0f}, 32),
           "ACCESSIBILITY", colors::kAction)
        .bindClick([&dim] { dim.setActive(true); });
}

} // namespace game::scenes::menu
