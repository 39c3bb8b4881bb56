#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::Clamp(float value) const
{
    // A range set the wrong way round, or a value that is no number, holds the minimum rather than failing.
    if (!(maxValue > minValue) || std::isnan(value)) {
        return minValue;
    }
    return std::clamp(value, minValue, maxValue);
}

float Slider::Value() const { return Clamp(_value); }

void Slider::SetValue(float value)
{
    _value = Clamp(value);
    UpdateFill();
}

float Slider::NormalizedValue() const
{
    return maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::LateUpdate() { UpdateFill(); }

void Slider::UpdateFill()
{
    if (Image* image = fill.Get()) {
        image->fillAmount = NormalizedValue();
    }
}

}
