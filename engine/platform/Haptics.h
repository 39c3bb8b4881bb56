#pragma once

namespace Engine {

// Short vibration pulses, a runtime service. The player's vibration setting is the caller's concern.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void LightPulse() = 0;
    virtual void MediumPulse() = 0;
};

}
