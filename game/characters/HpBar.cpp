/*
 * Shows a fighter's health as a bar that eases towards the latest value. UpdateHealthBar only
 * stores the target and makes the bar visible on a loss; LateUpdate then moves fill, colour and
 * opacity frame by frame. Both do nothing until Start has found a renderer.
 */
#include "game/characters/HpBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/BarRenderer.h"

#include <algorithm>
#include <cmath>

namespace Characters {
namespace {

// Close enough to stop easing: the bar then costs nothing until the next hit.
constexpr float SettleDistance = 1e-4f;

Engine::Color Lerp(Engine::Color a, Engine::Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Near(Engine::Color a, Engine::Color b)
{
    return std::abs(a.r - b.r) < SettleDistance && std::abs(a.g - b.g) < SettleDistance &&
           std::abs(a.b - b.b) < SettleDistance && std::abs(a.a - b.a) < SettleDistance;
}

}

void HpBar::Start()
{
    if (!healthSlider) {
        healthSlider = Object().GetComponent<Engine::BarRenderer>();
    }
    _slider = healthSlider.Get();
    if (_slider == nullptr) {
        Engine::Log::Error("Health Slider not assigned to HpBar!");
        return;
    }
    // The bar starts full and invisible, and stays unseen until the first loss of health.
    _value = 1.0f;
    _slider->SetFill(1.0f);
    _slider->SetOpacity(0.0f);
}

void HpBar::UpdateHealthBar(float currentHealth, float maxHealth)
{
    if (_slider == nullptr) {
        return;
    }
    // Health goes below zero, and a fighter without health shows an empty bar.
    const float ratio = maxHealth > 0.0f ? currentHealth / maxHealth : 0.0f;
    // The raw ratio is compared with the old target before that is replaced, so healing never
    // shows the bar, while each further loss restarts the timer.
    if (ratio < _targetFillAmount) {
        _showing = true;
        _shownAt = Engine::Time::ScaledTime();
        _slider->SetOpacity(1.0f);
    }
    _targetFillAmount = std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 1.0f) : 0.0f;
}

Engine::Color HpBar::TargetColor() const
{
    const float f = _targetFillAmount;
    if (f > mediumHealthThreshold) {
        // With the default thresholds, 0.8 gives (0.8 - 0.6) / 0.4 = 0.5, halfway from medium to
        // full. The strict comparisons also keep equal thresholds from dividing by zero.
        return Lerp(mediumHealthColor, fullHealthColor, (f - mediumHealthThreshold) / (1.0f - mediumHealthThreshold));
    }
    if (f > lowHealthThreshold) {
        return Lerp(lowHealthColor, mediumHealthColor, (f - lowHealthThreshold) / (mediumHealthThreshold - lowHealthThreshold));
    }
    return lowHealthColor;
}

void HpBar::LateUpdate()
{
    if (_slider == nullptr) {
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    if (_showing) {
        const double shown = Engine::Time::ScaledTime() - _shownAt;
        if (shown >= visibilityDuration) {
            const double fading = shown - visibilityDuration;
            // With the defaults, 1.25 seconds after a hit the fade is 0.25 seconds in and the
            // opacity is 0.5.
            const double left = fadeDuration > 0.0f ? 1.0 - fading / fadeDuration : 0.0;
            _slider->SetOpacity(static_cast<float>(std::max(0.0, left)));
            _showing = left > 0.0;
        }
    }
    if (_value != _targetFillAmount) {
        // Each frame covers a share of the remaining gap: at 0.02 seconds a tenth, so 1.0 heading
        // for 0.5 becomes 0.95. The clamp prevents overshoot on frames longer than 0.2 seconds.
        _value += (_targetFillAmount - _value) * std::clamp(dt * 5.0f, 0.0f, 1.0f);
        if (std::abs(_targetFillAmount - _value) < SettleDistance) {
            _value = _targetFillAmount;
        }
        _slider->SetFill(_value);
    }
    const Engine::Color target = TargetColor();
    const Engine::Color current = _slider->FillColor();
    if (current != target) {
        const Engine::Color next = Lerp(current, target, std::clamp(dt * colorLerpSpeed, 0.0f, 1.0f));
        // Snapping to the target makes the colours equal, which ends the writes.
        _slider->SetFillColor(Near(next, target) ? target : next);
    }
}

}
