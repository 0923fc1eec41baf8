#pragma once
// Where in the window the game is drawn. The game is laid out for landscape screens: a
// phone held upright is asked to turn (the game's notice), but a desktop window can be
// given any shape, so a window taller than wide shows the game in a landscape box across
// its full width, centred, with bars above and below (a letterbox). Pointer positions are
// taken relative to the box, and the box's size is the engine's screen.
namespace eng {

/// A rectangle of drawable pixels, from the window's top-left corner.
struct GameBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// True when the box leaves part of the window to bars.
    [[nodiscard]] bool letterboxed(int windowWidth, int windowHeight) const {
        return width != windowWidth || height != windowHeight;
    }
};

/// Height over width of the box a portrait window shows the game in (4:3 landscape, the
/// narrowest shape the interface is laid out for).
inline constexpr float kLetterboxAspect = 3.0f / 4.0f;

/// The box for a window of `width` x `height` drawable pixels: the whole window unless it
/// is taller than wide and `letterboxPortrait` is set.
[[nodiscard]] GameBox gameBoxFor(int width, int height, bool letterboxPortrait);

} // namespace eng
