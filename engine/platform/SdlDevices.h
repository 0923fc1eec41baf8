#pragma once
// Gamepads and the accelerometer through SDL: opens the first game controller plugged in
// (and the next when it goes), and the first accelerometer sensor if the device has one.
// Nothing is scanned until `open`: the window opens them once its first frame is on
// screen, so that start-up neither waits on the device scan nor loads its libraries while
// the GL driver is being loaded.
#include <memory>
#include <optional>

#include "engine/platform/DeviceInput.h"

union SDL_Event;

namespace eng {

class SdlDevices : public DeviceReadings {
public:
    SdlDevices();
    ~SdlDevices() override;
    /// Starts SDL's controller and sensor systems and opens what is there; later calls do nothing.
    void open();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    /// Controller plugged in or out; controller buttons go to `input`.
    void handle(const SDL_Event& e, DeviceInput& input);

    [[nodiscard]] bool gamepadConnected() const override;
    [[nodiscard]] float stickX() const override;
    [[nodiscard]] std::optional<Vec3> accelerometer() const override;

private:
    void openFirstPad();
    struct Handles;
    std::unique_ptr<Handles> h_;
};

} // namespace eng
