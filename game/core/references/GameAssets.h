#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/references/SoundAudioClip.h"

#include <vector>

namespace Core {

// The clip table, stored as a resource that the content registers. Instance makes a copy of it on
// first use and again once that copy has been destroyed, as a scene change does.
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
