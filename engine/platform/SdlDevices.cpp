/*
 * Owns at most one open controller and one accelerometer, and keeps their SDL handles out of the
 * header. `open` starts the two SDL subsystems and picks the devices; after that `handle` swaps
 * controllers as they come and go and passes on the open one's buttons. The stick and the
 * accelerometer are not event driven: their readings are fetched from SDL on request, with a
 * neutral or empty answer when there is no device.
 */
#include "engine/platform/SdlDevices.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include "engine/platform/WebDeviceMotion.h"
#endif

namespace eng {

struct SdlDevices::Handles {
    bool opened = false;
    // The two system flags record which subsystems started, so that the destructor quits just
    // those.
    bool padSystem = false;
    bool sensorSystem = false;
    SDL_GameController* pad = nullptr;
    // Instance id of the open pad, which SDL's button and removal events carry; -1 while there is
    // none.
    SDL_JoystickID padId = -1;
    SDL_Sensor* accel = nullptr;
};

SdlDevices::SdlDevices() : h_(std::make_unique<Handles>()) {}

void SdlDevices::open() {
    if (h_->opened) return;
    // Set before anything is tried, so a subsystem that fails to start is not tried again.
    h_->opened = true;
    h_->padSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    h_->sensorSystem = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (h_->padSystem) openFirstPad();
    if (h_->sensorSystem)
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && (h_->accel = SDL_SensorOpen(i))) break;
}

// Devices are closed before their subsystems quit, since quitting would leave the handles
// dangling. If `open` was never called, nothing here runs.
SdlDevices::~SdlDevices() {
    if (h_->pad) SDL_GameControllerClose(h_->pad);
    if (h_->accel) SDL_SensorClose(h_->accel);
    if (h_->padSystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (h_->sensorSystem) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

// Keeps a pad that is already open, so plugging in a second one does not take over. Joysticks
// without a controller mapping are skipped, and one that fails to open lets the next be tried.
void SdlDevices::openFirstPad() {
    if (h_->pad) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if ((h_->pad = SDL_GameControllerOpen(i))) {
            h_->padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(h_->pad));
            return;
        }
    }
}

namespace {
std::optional<PadButton> padButton(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    default: return std::nullopt;
    }
}
} // namespace

void SdlDevices::handle(const SDL_Event& e, DeviceInput& input) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: openFirstPad(); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // Removal of some other controller leaves the current one alone. The handle is cleared
        // before the search, because openFirstPad returns at once while a pad is set.
        if (h_->pad && e.cdevice.which == h_->padId) {
            SDL_GameControllerClose(h_->pad);
            h_->pad = nullptr;
            h_->padId = -1;
            openFirstPad();
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Buttons from other controllers are ignored, as are those that padButton does not map.
        if (h_->pad && e.cbutton.which == h_->padId)
            if (auto b = padButton(e.cbutton.button)) input.padButtonEvent(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default: break;
    }
}

bool SdlDevices::gamepadConnected() const { return h_->pad != nullptr; }

float SdlDevices::stickX() const {
    if (!h_->pad) return 0.0f;
    const Sint16 v = SDL_GameControllerGetAxis(h_->pad, SDL_CONTROLLER_AXIS_LEFTX);
    // The axis runs from -32768 to 32767, so each side has its own divisor and both ends reach
    // exactly -1 and 1. No dead zone is applied here.
    return v < 0 ? static_cast<float>(v) / 32768.0f : static_cast<float>(v) / 32767.0f;
}

std::optional<Vec3> SdlDevices::accelerometer() const {
#ifdef __EMSCRIPTEN__
    if (!h_->accel) return webDeviceMotion(); // SDL reads no sensors in a browser
#endif
    if (!h_->accel) return std::nullopt;
    float d[3] = {0, 0, 0};
    // A failed read gives nullopt, not a zero vector that would look like free fall. Lying face up
    // at rest, SDL gives about (0, 0, 9.81), which becomes (0, 0, -1) in units of g.
    if (SDL_SensorGetData(h_->accel, d, 3) != 0) return std::nullopt;
    // SDL reports m/s^2 of the reaction to gravity; the game reads g pointing down, as a
    // phone lying face up reads (0, 0, -1).
    return Vec3(-d[0], -d[1], -d[2]) / SDL_STANDARD_GRAVITY;
}

} // namespace eng
