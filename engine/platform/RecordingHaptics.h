#pragma once

#include "engine/platform/Haptics.h"

#include <vector>

namespace Engine {

// Haptics for machines with no vibration device, and for tests: it only remembers the pulses.
class RecordingHaptics : public Haptics {
public:
    enum class Pulse { Light, Medium };

    void LightPulse() override { _pulses.push_back(Pulse::Light); }
    void MediumPulse() override { _pulses.push_back(Pulse::Medium); }

    [[nodiscard]] const std::vector<Pulse>& Pulses() const { return _pulses; }
    [[nodiscard]] int Count(Pulse pulse) const;
    void Clear() { _pulses.clear(); }

private:
    std::vector<Pulse> _pulses;
};

}
