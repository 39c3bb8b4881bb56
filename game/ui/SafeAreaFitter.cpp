/*
 * Polls the screen's safe area and turns it into anchors, given as fractions of the screen size.
 */
#include "game/ui/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void SafeAreaFitter::Awake()
{
    _rectTransform = GetComponent<Engine::RectTransform>();
    _bannerAdSize = {};
}

void SafeAreaFitter::Update()
{
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    if (safeArea != _lastSafeArea) {
        ApplySafeArea(safeArea);
    }
}

void SafeAreaFitter::ApplySafeArea(Engine::Rect safeArea)
{
    _lastSafeArea = safeArea;
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    Engine::RectTransform* rect = _rectTransform.Get();
    // A minimised window has no size to divide by; the anchors wait for the next change.
    if (rect == nullptr || width <= 0.0f || height <= 0.0f) {
        return;
    }
    // On a 1000 by 2000 screen, an area at y 100 with height 1800 gives a top anchor of 1900 /
    // 2000 = 0.95, while the bottom stays 0.
    rect->SetAnchors({safeArea.x / width, 0.0f}, {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
}

}
