/*
 * Counts frame time during a press and tells the caller when a repeat is due.
 */
#include "game/ui/HoldRepeat.h"

namespace UI {

void HoldRepeat::Begin()
{
    _isHolding = true;
    _hasRepeated = false;
    _holdTimer = 0.0f;
    _upgradeTimer = 0.0f;
}

bool HoldRepeat::Advance(float deltaTime)
{
    if (!_isHolding) {
        return false;
    }
    _holdTimer += deltaTime;
    if (_holdTimer < holdDuration) {
        return false;
    }
    // With 0.25 s frames and the defaults, the second frame reaches 0.5 s and repeats at once.
    _upgradeTimer += deltaTime;
    if (_upgradeTimer < upgradeInterval) {
        return false;
    }
    // What lies beyond the interval is dropped.
    _upgradeTimer = 0.0f;
    _hasRepeated = true;
    return true;
}

}
