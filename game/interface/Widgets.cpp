/*
 * Makes interface elements from code: a Place describes the position, node creates the object and
 * gives it a UiRect, and the other makers add their component on top and return it for further
 * setting. canvas makes the root that the rest hangs from, together with the two overlays it
 * carries, the turn-device card and the sound caption strip.
 */
#include "game/interface/Widgets.h"

#include <utility>

#include "engine/components/UiRect.h"
#include "game/interface/SoundCaptions.h"
#include "game/interface/TurnDeviceNotice.h"

namespace game::interface {

// The anchor serves as the pivot too, so an offset is measured between matching points: anchor {1,
// 0} with offset {-12, 12} puts the element's own top-right corner 12 pixels in from that corner
// of its parent.
Place at(eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, int layer) {
    return Place{anchor, anchor, offset, size, layer};
}

// No flag marks a filling place; apart from the layer it is all zeros, the same as at() with zero
// anchor, offset and size.
Place fill(int layer) { return Place{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, layer}; }

namespace {

void placeOn(eng::GameObject& o, const Place& p) {
    auto& r = o.add<eng::UiRect>();
    r.anchor = p.anchor;
    r.pivot = p.pivot;
    r.offset = p.offset;
    r.size = p.size;
    r.layer = p.layer;
}

} // namespace

eng::GameObject& canvas(eng::Scene& scene) {
    eng::GameObject& root = scene.create("Canvas");
    placeOn(root, fill());
    // Held upright, the phone is asked to be turned: the game is laid out for landscape.
    eng::GameObject& card =
        panel(scene, root, "TurnDevice", fill(kTurnDeviceLayer), eng::Vec4(0.04f, 0.05f, 0.1f, 1.0f), 0.0f);
    // Both lines are centred on the screen's middle: the title spans -55 to -5 and the text 11 to
    // 41, which leaves 16 pixels between them.
    label(scene, card, "TurnDeviceTitle", at({0.5f, 0.5f}, {0.0f, -30.0f}, {400.0f, 50.0f}, kTurnDeviceLayer + 1),
          "TURN YOUR DEVICE", 36.0f)
        .color = colors::kYellowText;
    label(scene, card, "TurnDeviceText", at({0.5f, 0.5f}, {0.0f, 26.0f}, {400.0f, 30.0f}, kTurnDeviceLayer + 1),
          "Nitro Rider is played sideways", 22.0f);
    card.setActive(false);
    // The behaviour sits on the root and not on the card, so hiding the card does not stop the
    // check that shows it again.
    root.add<TurnDeviceNotice>().card = &card;
    // What an information-carrying sound tells, shown too (SoundCaptions.h).
    eng::GameObject& strip =
        panel(scene, root, "SoundCaption", at({0.5f, 1.0f}, {0.0f, -176.0f}, {300.0f, 40.0f}, kCaptionLayer),
              colors::kModal, 12.0f);
    eng::Label& caption = label(scene, strip, "SoundCaptionText", fill(kCaptionLayer + 1), "", 22.0f);
    caption.color = colors::kYellowText;
    auto& captions = root.add<SoundCaptions>();
    // The strip is still active at this point; SoundCaptions hides it in its start.
    captions.strip = &strip;
    captions.text = &caption;
    return root;
}

eng::GameObject& node(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place) {
    eng::GameObject& o = scene.create(std::move(name), &parent);
    placeOn(o, place);
    return o;
}

eng::GameObject& panel(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                       eng::Vec4 color, float rounding) {
    eng::GameObject& o = node(scene, parent, std::move(name), place);
    auto& image = o.add<eng::Image>();
    image.color = color;
    image.rounding = rounding;
    return o;
}

eng::Label& label(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place, std::string text,
                  float fontSize, eng::Label::Align align) {
    eng::GameObject& o = node(scene, parent, std::move(name), place);
    auto& l = o.add<eng::Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.align = align;
    return l;
}

eng::Button& button(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                    std::string caption, eng::Vec4 color) {
    eng::GameObject& o = node(scene, parent, std::move(name), place);
    auto& b = o.add<eng::Button>();
    b.caption = std::move(caption);
    b.color = color;
    return b;
}

eng::Button& iconButton(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                        const char* icon, eng::Vec4 color) {
    eng::Button& b = button(scene, parent, std::move(name), place, "", color);
    b.icon = icon;
    return b;
}

eng::Label& hudHint(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place, std::string text,
                    eng::Label::Align align) {
    eng::Label& hint = label(scene, parent, std::move(name), place, std::move(text), kHudHintSize, align);
    hint.color = colors::kWhite;
    return hint;
}

eng::Label& labelledButton(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place,
                           eng::Vec4 color, float fontSize) {
    eng::Button& b = button(scene, parent, std::move(name), place, "", color);
    // The label shares the button's object and the button's own caption stays empty, so this label
    // carries the text. Callers reach the button through the label's object.
    auto& l = b.object().add<eng::Label>();
    l.fontSize = fontSize;
    return l;
}

eng::Slider& bar(eng::Scene& scene, eng::GameObject& parent, std::string name, const Place& place, float minValue,
                 float maxValue, eng::Vec4 fill) {
    eng::GameObject& o = node(scene, parent, std::move(name), place);
    auto& s = o.add<eng::Slider>();
    s.minValue = minValue;
    s.maxValue = maxValue;
    // The bar starts empty, at its minimum. A caller that wants the player to drag it sets
    // interactable itself, as the pause panel's sensitivity row does.
    s.value = minValue;
    s.fillColor = fill;
    return s;
}

} // namespace game::interface
