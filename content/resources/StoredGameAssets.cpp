/*
 * Builds the game's clip table, one loaded .wav for each Sound value, and registers the builder
 * under the table's resource name when RegisterStoredGameAssets is called.
 */
#include "content/resources/StoredGameAssets.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "game/core/references/GameAssets.h"

#include <filesystem>
#include <string>

namespace Content {
namespace {

// One clip per cue, written by the build's sound synthesiser.
Engine::GameObject& BuildStoredGameAssets()
{
    Engine::GameObject& object = Engine::GameObject::Create(Core::GameAssets::ResourceName);
    auto& assets = object.AddComponent<Core::GameAssets>();
    Engine::AudioDevice& device = Engine::AudioDevice::Current();
    const std::filesystem::path folder = Engine::DataFolder::Path() / "sounds";
    for (const Core::Enums::Sound sound : Core::EnumValues<Core::Enums::Sound>::All) {
        // The file name is the value's ToString text plus .wav, so a change to that text needs the
        // sound file renamed with it.
        assets.soundAudioClipArray.push_back({sound, device.LoadClip(folder / (Core::Enums::ToString(sound) + ".wav"))});
    }
    return object;
}

}

void RegisterStoredGameAssets() { Engine::Resources::Register(Core::GameAssets::ResourceName, BuildStoredGameAssets); }

}
