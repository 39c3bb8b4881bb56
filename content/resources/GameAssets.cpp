/*
 * Registers a builder for the clip table and hands out a live copy of that table through Instance.
 * The builder loads one .wav for each Sound value into an object's GameAssets component.
 */
#include "content/resources/GameAssets.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"

#include <filesystem>
#include <string>

namespace Content {
namespace {

// One clip per cue, written by the build's sound synthesiser.
Engine::GameObject& BuildStoredGameAssets()
{
    Engine::GameObject& object = Engine::GameObject::Create(GameAssets::ResourceName);
    auto& assets = object.AddComponent<GameAssets>();
    Engine::AudioDevice& device = Engine::AudioDevice::Current();
    const std::filesystem::path folder = Engine::DataFolder::Path() / "sounds";
    for (const Core::Enums::Sound sound : Core::EnumValues<Core::Enums::Sound>::All) {
        assets.soundAudioClipArray.push_back({sound, device.LoadClip(folder / (Core::Enums::ToString(sound) + ".wav"))});
    }
    return object;
}

// The comma expression makes registration a side effect of initialising this constant. The builder
// is passed as a function, not called here.
[[maybe_unused]] const bool Stored = (Engine::Resources::Register(GameAssets::ResourceName, BuildStoredGameAssets), true);

}

GameAssets* GameAssets::Instance()
{
    if (GameAssets* held = _instance.Get()) {
        return held;
    }
    // Tested after the held copy, so an existing copy is still returned while quitting and just
    // the making of a new one is refused.
    if (!Engine::Runtime::HasCurrent() || Engine::Runtime::Current().IsQuitting()) {
        return nullptr;
    }
    _instance = Engine::Resources::Instantiate<GameAssets>(ResourceName);
    return _instance.Get();
}

}
