#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/Bounds.h"
#include "game/core/EnumValues.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
class Button;
class Camera;
class Routine;
}

namespace Core {

// Small helpers on scene objects, transforms, cameras, buttons and lists; the first argument is the
// thing operated on. Random draws use the engine's seeded source.
class Extensions {
public:
    Extensions() = delete;

    static void DestroyAfterDelay(Engine::GameObject& object, float delaySeconds);
    // Sets the active state after a wait in scaled time, run on one of the object's components; an object
    // without components gets an error and no change.
    static void SetActiveDelayed(Engine::GameObject& object, bool active, float delaySeconds);

    // World position at the origin, no rotation, local scale 1.
    static void ResetTransform(Engine::Transform& transform);
    static void ResetLocalPosition(Engine::Transform& transform);
    // Turns the object about z so that its x axis points at the target.
    static void LookAt2D(Engine::Transform& transform, Engine::Vector3 target);
    static void MatchPosition(Engine::Transform& transform, const Engine::Transform& target);
    static void MatchRotation(Engine::Transform& transform, const Engine::Transform& target);
    static void MatchScale(Engine::Transform& transform, const Engine::Transform& target);
    // Each child's tweens are stopped without completing, so none of them writes to a dying object.
    static void DestroyAllChildren(Engine::Transform& transform);

    template <class T>
    static T& GetOrAddComponent(Engine::GameObject& object)
    {
        return object.GetOrAddComponent<T>();
    }

    template <class T>
        requires std::is_base_of_v<Engine::ColorTarget, T>
    static void ChangeOpacity(T& graphic, float opacity)
    {
        graphic.SetColor(graphic.GetColor().WithAlpha(opacity));
    }

    // Missing buttons are skipped.
    static void EnableAllButtons(const std::vector<Engine::Handle<Engine::Button>>& buttons);
    static void DisableAllButtons(const std::vector<Engine::Handle<Engine::Button>>& buttons);
    static void DestroyElements(std::vector<Engine::Handle<Engine::GameObject>>& objects);

    // Objects and components (by pointer or handle) get their object's active state set; missing
    // elements and elements of other types are skipped.
    template <class T>
    static void SetActiveAllElements(const std::vector<T>& elements, bool active)
    {
        for (const T& element : elements) {
            auto* pointer = Pointer(element);
            using Pointee = std::remove_cvref_t<std::remove_pointer_t<decltype(pointer)>>;
            if constexpr (std::is_base_of_v<Engine::GameObject, Pointee>) {
                if (pointer != nullptr) {
                    pointer->SetActive(active);
                }
            } else if constexpr (std::is_base_of_v<Engine::Component, Pointee>) {
                if (pointer != nullptr) {
                    pointer->Object().SetActive(active);
                }
            }
        }
    }

    // An empty list logs a warning and gives the type's default value.
    template <class T>
    [[nodiscard]] static T RandomElement(const std::vector<T>& list)
    {
        if (list.empty()) {
            WarnEmptyList();
            return T{};
        }
        return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }

    template <class T>
    static void ReverseInPlace(std::vector<T>& list)
    {
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count / 2; ++i) {
            std::iter_swap(list.begin() + static_cast<std::ptrdiff_t>(i),
                           list.begin() + static_cast<std::ptrdiff_t>(count - 1 - i));
        }
    }

    template <class T>
    static void Shuffle(std::vector<T>& list)
    {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Engine::Random::Range(0, n);
            --n;
            std::iter_swap(list.begin() + k, list.begin() + n);
        }
    }

    // One of T's declared values (listed by EnumValues<T>); the argument only names the type.
    template <class T>
        requires std::is_enum_v<T>
    [[nodiscard]] static T GetRandomEnumValue(T)
    {
        const auto& all = EnumValues<T>::All;
        return all[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))];
    }

    // Centred on the camera; half height the orthographic size, half width that times the screen's aspect.
    [[nodiscard]] static Bounds OrthographicBounds(const Engine::Camera& camera);
    // Inside the viewport (edges included) and in front of the camera.
    [[nodiscard]] static bool IsObjectVisibleOnScreen(const Engine::Camera& camera, const Engine::GameObject& object);
    // Below 1000 the plain number; otherwise thousands rounded down to exactly two decimals and "K".
    [[nodiscard]] static std::string FormatNumber(std::int64_t number);

private:
    static void WarnEmptyList();
    static Engine::Routine SetActiveAfterDelayCoroutine(Engine::Handle<Engine::GameObject> object, bool active,
                                                        float delaySeconds);

    template <class U>
    static U* Pointer(U* element)
    {
        return element;
    }
    template <class U>
    static U* Pointer(const Engine::Handle<U>& element)
    {
        return element.Get();
    }
    template <class U>
    static U* Pointer(const std::shared_ptr<U>& element)
    {
        return element.get();
    }
    template <class U>
    static const U* Pointer(const U& element)
    {
        return &element;
    }
};

}
