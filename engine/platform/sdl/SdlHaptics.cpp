/*
 * Finds a rumble device by trying SDL's haptic devices in index order, then plays each pulse on it
 * with a fixed strength and length. A successful Open keeps one count on SDL's haptic subsystem,
 * which DeviceCloser gives back after closing the device.
 */
#include "engine/platform/sdl/SdlHaptics.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <string>

namespace Engine {

void SdlHaptics::DeviceCloser::operator()(SDL_Haptic* device) const
{
    SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

std::unique_ptr<SdlHaptics> SdlHaptics::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("No haptics: ") + SDL_GetError());
        return nullptr;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device == nullptr) {
            continue;
        }
        // SDL_HapticRumblePlay needs the rumble effect set up first, so a device is taken once
        // both calls succeed. One that fails is closed on its own, because the search still needs
        // the subsystem.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            return std::unique_ptr<SdlHaptics>(new SdlHaptics(std::unique_ptr<SDL_Haptic, DeviceCloser>(device)));
        }
        SDL_HapticClose(device);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHaptics::SdlHaptics(std::unique_ptr<SDL_Haptic, DeviceCloser> device) : _device(std::move(device)) {}

SdlHaptics::~SdlHaptics() = default;

void SdlHaptics::LightPulse() { Pulse(LightStrength, LightMilliseconds); }

void SdlHaptics::MediumPulse() { Pulse(MediumStrength, MediumMilliseconds); }

void SdlHaptics::Pulse(float strength, unsigned milliseconds)
{
    if (SDL_HapticRumblePlay(_device.get(), strength, milliseconds) != 0) {
        Log::Warning(std::string("Haptic pulse failed: ") + SDL_GetError());
    }
}

}
