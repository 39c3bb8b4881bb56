#pragma once

#include <cstdint>
#include <type_traits>

namespace Engine {

class Component;

// What the engine needs to know of a component class, decided once per class: a small id for
// lookups by type, and whether the class (or a base between it and Component) overrides the frame hooks.
struct ComponentClass {
    std::uint32_t id;
    bool updates;
    bool lateUpdates;
};

namespace Detail {

[[nodiscard]] std::uint32_t NextComponentClassId();

// Sees the hooks as a subclass does: an inherited hook keeps Component's member type, an override
// has its class's. A hook the probe cannot see (a private override) is taken as overridden.
template <class T>
struct HookProbe : T {
    static constexpr bool InheritsUpdate =
        requires { requires std::is_same_v<decltype(&HookProbe::Update), void (Component::*)()>; };
    static constexpr bool InheritsLateUpdate =
        requires { requires std::is_same_v<decltype(&HookProbe::LateUpdate), void (Component::*)()>; };
};

template <class T>
[[nodiscard]] constexpr bool Overrides(bool late)
{
    if constexpr (std::is_final_v<T> || !std::is_base_of_v<Component, T>) {
        return true;
    } else {
        return late ? !HookProbe<T>::InheritsLateUpdate : !HookProbe<T>::InheritsUpdate;
    }
}

}

template <class T>
[[nodiscard]] const ComponentClass& ComponentClassOf()
{
    static const ComponentClass type{Detail::NextComponentClassId(), Detail::Overrides<T>(false), Detail::Overrides<T>(true)};
    return type;
}

}
