/*
 * Empties SDL's event queue and translates each event for its receiver. Window events and the
 * fullscreen shortcuts go to the Window, keys, mouse and touch to DeviceInput, and the remaining
 * types to SdlDevices if there is one. DeviceInput only queues what it gets here, so its poll has
 * to run afterwards for the input to take effect. Scale and game box are read once per call and
 * used for every event in it.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/platform/DeviceInput.h"
#include "engine/platform/SdlDevices.h"
#include "engine/platform/Window.h"

namespace eng {

std::optional<Key> keyFromSdl(int k) {
    // The offset arithmetic needs the letters in Key to be consecutive, as they are in SDL: SDLK_c
    // is two past SDLK_a and becomes Key::A + 2. The digits and F1 to F12 below depend on the same
    // layout.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_LSHIFT: return Key::LeftShift;
    default: return std::nullopt;
    }
}

bool EventPump::pump() {
    bool open = true;
    const Vec2 toPixels = window_->pixelsPerPoint();
    const Vec2 drawable(static_cast<float>(window_->drawableWidth()), static_cast<float>(window_->drawableHeight()));
    const GameBox box = window_->gameBox();
    const Vec2 boxCorner(static_cast<float>(box.x), static_cast<float>(box.y)); // positions are the game's
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        // Closing only clears the flag; the loop still drains the events behind it.
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) window_->notifyFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) window_->notifyFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Tested before the key is forwarded, so the press that toggles fullscreen never
            // reaches the game; its release does.
            if (down && !e.key.repeat && (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt))) {
                window_->toggleFullscreen();
                break;
            }
            // A held key therefore gives DeviceInput one press and one release, however long it
            // repeats.
            if (e.key.repeat) break;
            if (auto key = keyFromSdl(k)) input_->keyEvent(*key, down);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Every button other than left and right is reported as 2.
            const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : (e.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
            // Window points are scaled to pixels before the corner is subtracted, since the box is
            // measured in pixels: x = 100 at scale 2 with the corner at 40 gives 160. Positions
            // left of or above the box come out negative.
            input_->mouseButtonEvent(b, e.type == SDL_MOUSEBUTTONDOWN,
                                     Vec2(float(e.button.x), float(e.button.y)) * toPixels - boxCorner,
                                     e.button.which == SDL_TOUCH_MOUSEID);
            break;
        }
        case SDL_MOUSEMOTION:
            input_->mouseMoveEvent(Vec2(float(e.motion.x), float(e.motion.y)) * toPixels - boxCorner,
                                   e.motion.which == SDL_TOUCH_MOUSEID);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const auto phase = e.type == SDL_FINGERDOWN ? DeviceInput::Finger::Down
                               : e.type == SDL_FINGERUP ? DeviceInput::Finger::Up
                                                        : DeviceInput::Finger::Move;
            // Fingers report 0..1 of the window; ids are per touch device.
            const long long id =
                (static_cast<long long>(e.tfinger.fingerId) ^ (static_cast<long long>(e.tfinger.touchId) << 20)) &
                0x3FFFFFFFFFFFFFFFLL; // never the mouse id
            // Fractions scale by the drawable size, not by pixels per point: 0.5 across 1920
            // pixels with the corner at 240 gives 720.
            input_->fingerEvent(id, phase, Vec2(e.tfinger.x, e.tfinger.y) * drawable - boxCorner);
            break;
        }
        default:
            if (devices_) devices_->handle(e, *input_);
            break;
        }
    }
    return open;
}

} // namespace eng
