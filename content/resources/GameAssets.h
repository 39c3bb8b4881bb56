#pragma once

#include "content/resources/SoundAudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace Content {

// The clip table, stored as a resource. Instance makes a copy of it on first use and again once
// that copy has been destroyed, as a scene change does.
class GameAssets : public Engine::Component {
public:
    static constexpr const char* ResourceName = "GameAssets";

    // Nothing when the stored table is missing (logged) or the application is quitting.
    [[nodiscard]] static GameAssets* Instance();

    std::vector<SoundAudioClip> soundAudioClipArray;

private:
    static inline Engine::Handle<GameAssets> _instance;
};

}
