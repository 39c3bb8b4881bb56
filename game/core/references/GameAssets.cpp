/*
 * Looks for the existing table first and creates one only while a runtime is present and not
 * quitting.
 */
#include "game/core/references/GameAssets.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Core {

GameAssets* GameAssets::Instance()
{
    // Comes before the quit check, so a copy that still exists stays reachable while the
    // application quits.
    if (GameAssets* held = _instance.Get()) {
        return held;
    }
    if (!Engine::Runtime::HasCurrent() || Engine::Runtime::Current().IsQuitting()) {
        return nullptr;
    }
    _instance = Engine::Resources::Instantiate<GameAssets>(ResourceName);
    return _instance.Get();
}

}
