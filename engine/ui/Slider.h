#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class Image;

// A horizontal bar whose fill shows a value between its minimum and maximum: the fill image shows the
// normalized value's share of its rect, kept up to date when the value is set and after every frame.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    Handle<Image> fill;

    // The value set, held within the current range (which may have changed since).
    [[nodiscard]] float Value() const;
    void SetValue(float value);
    // 0 at the minimum, 1 at the maximum; 0 while the range is empty.
    [[nodiscard]] float NormalizedValue() const;

protected:
    void LateUpdate() override;

private:
    [[nodiscard]] float Clamp(float value) const;
    void UpdateFill();

    float _value = 0.0f;
};

}
