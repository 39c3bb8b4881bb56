/*
 * Looks up the runtime's audio device, installing a silent one when none is set, and reads clip
 * headers for the devices, logging failures.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/audio/SilentAudioDevice.h"

namespace Engine {

AudioDevice& AudioDevice::Current()
{
    Runtime& runtime = Runtime::Current();
    if (auto* device = runtime.GetService<AudioDevice>()) {
        return *device;
    }
    auto silent = std::make_shared<SilentAudioDevice>();
    // Registered before it is returned, so later calls find this same device.
    runtime.SetService<AudioDevice>(silent);
    return *silent;
}

std::optional<WavHeader> AudioDevice::ReadClipHeader(const std::filesystem::path& path)
{
    std::string error;
    auto header = WavHeader::Read(path, error);
    if (!header) {
        Log::Error("Cannot load audio clip " + path.string() + ": " + error);
    }
    return header;
}

}
