#include "engine/audio/AudioDevice.h"

#include "engine/core/Runtime.h"
#include "engine/platform/headless/SilentAudioDevice.h"

namespace Engine {

AudioDevice& AudioDevice::Current()
{
    Runtime& runtime = Runtime::Current();
    if (auto* device = runtime.GetService<AudioDevice>()) {
        return *device;
    }
    auto silent = std::make_shared<SilentAudioDevice>();
    runtime.SetService<AudioDevice>(silent);
    return *silent;
}

}
