#pragma once
// The frame of a letterboxed window (engine/platform/GameBox.h): the 3D view and the
// interface are drawn into an offscreen picture of the box's size, as if it were the
// whole window, and present() copies it into the box with black bars around it.
namespace eng {

struct GameBox;

class LetterboxTarget {
public:
    LetterboxTarget() = default;
    ~LetterboxTarget();
    LetterboxTarget(const LetterboxTarget&) = delete;
    LetterboxTarget& operator=(const LetterboxTarget&) = delete;

    /// Binds the picture (made or remade at `width` x `height`) for drawing; false when
    /// the GL cannot make it (the caller then draws straight into the window).
    bool bind(int width, int height);
    /// Copies the picture into `box` of the window's framebuffer (`windowWidth` x
    /// `windowHeight`), bars black, and leaves the window's framebuffer bound.
    void present(const GameBox& box, int windowWidth, int windowHeight);
    /// Frees the GL objects (the context must be current).
    void release();

private:
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace eng
