#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <algorithm>

namespace Engine {

class Image;

// A horizontal bar whose fill shows a value between its minimum and maximum.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Handle<Image> fill;

    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value) { _value = std::clamp(value, minValue, maxValue); }
    [[nodiscard]] float NormalizedValue() const
    {
        return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0.0f;
    }

private:
    float _value = 0.0f;
};

}
