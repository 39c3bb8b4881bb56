#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace Engine {
class BarRenderer;
}

namespace Characters {

// A fighter's health bar: the fill follows the health smoothly and changes colour with it; a hit
// shows the bar for a while and then fades it out.
class HpBar : public Engine::Component {
public:
    Engine::Handle<Engine::BarRenderer> healthSlider;
    Engine::Color fullHealthColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color mediumHealthColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Engine::Color lowHealthColor{1.0f, 0.0f, 0.0f, 1.0f};
    float mediumHealthThreshold = 0.6f;
    float lowHealthThreshold = 0.3f;
    float colorLerpSpeed = 10.0f;
    float visibilityDuration = 1.0f;
    float fadeDuration = 0.5f;

    void UpdateHealthBar(float currentHealth, float maxHealth);

    [[nodiscard]] float TargetFillAmount() const { return _targetFillAmount; }
    [[nodiscard]] Engine::Color TargetColor() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Engine::BarRenderer* _slider = nullptr;
    float _targetFillAmount = 1.0f;
    float _value = 1.0f;
    bool _showing = false;
    double _shownAt = 0.0;
};

}
