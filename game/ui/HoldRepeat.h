#pragma once

namespace UI {

// The timing of press-and-hold buying: after holdDuration seconds held, one repeat every upgradeInterval
// seconds, at most one per frame (the frame that ends the wait already counts toward the first interval).
class HoldRepeat {
public:
    float holdDuration = 0.5f;
    float upgradeInterval = 0.1f;

    void Begin();
    void End() { _isHolding = false; }
    [[nodiscard]] bool IsHolding() const { return _isHolding; }
    // Whether the present (or last) press has repeated at least once.
    [[nodiscard]] bool HasRepeated() const { return _hasRepeated; }
    // Advances a held press by a frame; true when the frame makes a repeat.
    [[nodiscard]] bool Advance(float deltaTime);

private:
    bool _isHolding = false;
    bool _hasRepeated = false;
    float _holdTimer = 0.0f;
    float _upgradeTimer = 0.0f;
};

}
