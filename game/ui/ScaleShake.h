#pragma once

#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace Engine {
class Text;
class Transform;
}

namespace UI {

// The purchase shake of one target: a 0.5 s fading scale shake after which the given labels turn white
// again. A shake cut short by the next one whitens its labels at once, so no label stays red.
class ScaleShake {
public:
    static constexpr float Seconds = 0.5f;
    static constexpr float Strength = 0.1f;
    static constexpr int Vibrato = 10;

    ScaleShake() = default;
    ScaleShake(const ScaleShake&) = delete;
    ScaleShake& operator=(const ScaleShake&) = delete;
    ~ScaleShake();

    void Play(Engine::Transform& target, std::vector<Engine::Handle<Engine::Text>> whiteAtEnd);
    // Ends the shake on the target at once, whitening its labels.
    void Stop(Engine::Transform& target);

private:
    using Labels = std::vector<Engine::Handle<Engine::Text>>;

    static void Whiten(Labels& labels);

    // The labels of the shake under way; emptied when it completes.
    std::shared_ptr<Labels> _pending;
};

}
