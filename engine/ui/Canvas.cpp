/*
 * Measures a canvas against the screen and turns the result into the root placement that the rects
 * below it build on. Size divides the screen by ScaleFactor, RootPlacement combines both, and
 * SyncTransform copies the placement into the transform. Nothing is cached here, so each call
 * follows the current screen and reference resolution. Awake also installs the event system and,
 * when there is none yet, the renderer.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

bool HasArea(Vector2 size) { return size.x > 0.0f && size.y > 0.0f; }

}

void Canvas::Awake()
{
    Object().GetOrAddComponent<RectTransform>();
    Runtime& runtime = Runtime::Current();
    EventSystem::Install(runtime);
    if (UiRenderer::Current() == nullptr) {
        UiRenderer::Install(runtime);
    }
    SyncTransform();
}

float Canvas::ScaleFactor() const
{
    const Vector2 screen = ScreenSize();
    if (!HasArea(screen) || !HasArea(referenceResolution)) {
        return 1.0f;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes a halved and a doubled ratio cancel out. A 720 x 2960 screen
    // against 1440 x 2960 gives logs -1 and 0; a match of 0.5 gives 2^-0.5, about 0.71.
    const float widthLog = std::log2(screen.x / referenceResolution.x);
    const float heightLog = std::log2(screen.y / referenceResolution.y);
    return std::exp2(widthLog + (heightLog - widthLog) * match);
}

Vector2 Canvas::Size() const
{
    const Vector2 screen = ScreenSize();
    if (!HasArea(screen)) {
        return referenceResolution;
    }
    return screen / ScaleFactor();
}

std::optional<RectPlacement> Canvas::RootPlacement() const
{
    const Vector2 screen = ScreenSize();
    if (!HasArea(screen)) {
        return std::nullopt;
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vector2 pivot = rect != nullptr ? rect->pivot : Vector2{0.5f, 0.5f};
    const Vector2 size = Size();
    const float scale = ScaleFactor();
    RectPlacement placement;
    // The pivot is local zero, and the origin puts it at the same share of the screen, so edges
    // meet edges: with pivot 0.5, width 1000 and scale 2, the left edge is 1000 - 500 * 2 = 0.
    placement.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    placement.origin = {pivot.x * screen.x, pivot.y * screen.y};
    placement.scale = {scale, scale};
    return placement;
}

void Canvas::SyncTransform()
{
    const auto placement = RootPlacement();
    if (!placement) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetLocalPosition({placement->origin.x, placement->origin.y, transform.LocalPosition().z});
    transform.SetLocalScale({placement->scale.x, placement->scale.y, 1.0f});
}

Canvas* Canvas::Of(const GameObject& object)
{
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        if (Canvas* canvas = current->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

}
