#pragma once

#include "engine/platform/Reachability.h"

namespace Engine {

// Reachability that reports what it is told; headless runs and tests use it.
class FixedReachability : public Reachability {
public:
    explicit FixedReachability(Status status = Status::NotReachable) : _status(status) {}

    [[nodiscard]] Status CurrentStatus() const override { return _status; }
    void SetStatus(Status status) { _status = status; }

private:
    Status _status;
};

}
