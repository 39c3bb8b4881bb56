#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace UI {

// Keeps its rectangle inside the screen's safe area, clear of notches and rounded corners. The bottom
// edge stays at the screen's bottom; the other edges follow the safe area.
class SafeAreaFitter : public Engine::Component {
public:
    [[nodiscard]] Engine::Vector2 GetBannerAdSize() const { return _bannerAdSize; }
    void ApplySafeArea(Engine::Rect safeArea);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
    Engine::Rect _lastSafeArea{};
    Engine::Vector2 _bannerAdSize{};
};

}
