#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <type_traits>

namespace Core {

// Shows or hides a scene object, or the object of a component; a handle whose target is gone does nothing.
template <class T>
void Show(const Engine::Handle<T>& target, bool shown)
{
    if (T* held = target.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            held->SetActive(shown);
        } else {
            held->Object().SetActive(shown);
        }
    }
}

}
