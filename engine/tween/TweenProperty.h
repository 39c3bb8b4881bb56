#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <utility>

namespace Engine::Detail {

// Interpolation that lands exactly on both ends, so that a finished tween leaves the exact end value.
inline float Interpolate(float from, float to, float t) { return t <= 0.0f ? from : t >= 1.0f ? to : from + (to - from) * t; }
inline Vector2 Interpolate(Vector2 from, Vector2 to, float t) { return t <= 0.0f ? from : t >= 1.0f ? to : Vector2::Lerp(from, to, t); }
inline Vector3 Interpolate(Vector3 from, Vector3 to, float t) { return t <= 0.0f ? from : t >= 1.0f ? to : Vector3::Lerp(from, to, t); }
inline Color Interpolate(Color from, Color to, float t) { return t <= 0.0f ? from : t >= 1.0f ? to : Color::Lerp(from, to, t); }

// What a tween changes: the start is read when the tween begins, then every step writes the value
// for the eased progress.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;
    virtual void Capture() = 0;
    virtual void Apply(float progress) = 0;
};

// From the value at the start to a fixed end value.
template <class T>
class ValueProperty final : public TweenProperty {
public:
    ValueProperty(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end)
    {
    }
    void Capture() override { _from = _getter(); }
    void Apply(float progress) override { _setter(Interpolate(_from, _end, progress)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _end;
    T _from{};
};

// The value at the start plus an offset that moves over the progress (punches and shakes).
template <class T>
class OffsetProperty final : public TweenProperty {
public:
    OffsetProperty(std::function<T()> getter, std::function<void(T)> setter, std::function<T(float)> offset)
        : _getter(std::move(getter)), _setter(std::move(setter)), _offset(std::move(offset))
    {
    }
    void Capture() override { _start = _getter(); }
    void Apply(float progress) override { _setter(_start + _offset(progress)); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    std::function<T(float)> _offset;
    T _start{};
};

}
