#pragma once

#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <memory>

namespace Engine {

// Pulses as short rumbles of the first SDL haptic device that can rumble.
class SdlHaptics : public Haptics {
public:
    static constexpr float LightStrength = 0.3f;
    static constexpr unsigned LightMilliseconds = 20;
    static constexpr float MediumStrength = 0.6f;
    static constexpr unsigned MediumMilliseconds = 40;

    // Nothing when no device offers rumble; the caller falls back to silent haptics.
    [[nodiscard]] static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void LightPulse() override;
    void MediumPulse() override;

private:
    struct DeviceCloser {
        void operator()(SDL_Haptic* device) const;
    };

    explicit SdlHaptics(std::unique_ptr<SDL_Haptic, DeviceCloser> device);
    void Pulse(float strength, unsigned milliseconds);

    std::unique_ptr<SDL_Haptic, DeviceCloser> _device;
};

}
