#pragma once
// Drains SDL's event queue once per frame: window events go to the Window, input events
// to DeviceInput (mouse and finger positions turned into drawable pixels of the window's
// game box), controller
// events to SdlDevices. F11 and Alt+Enter toggle fullscreen.
#include <optional>

#include "engine/core/Input.h"

namespace eng {

class DeviceInput;
class SdlDevices;
class Window;

/// The engine's key for an SDL key code, if the game knows it.
std::optional<Key> keyFromSdl(int sdlKeycode);

class EventPump {
public:
    EventPump(Window& window, DeviceInput& input, SdlDevices* devices)
        : window_(&window), input_(&input), devices_(devices) {}
    /// Handles every pending event; false once the player closed the window.
    bool pump();

private:
    Window* window_;
    DeviceInput* input_;
    SdlDevices* devices_;
};

} // namespace eng
