#pragma once

#include "engine/platform/FixedReachability.h"
#include "engine/platform/RecordingHaptics.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class RenderDevice;
class Runtime;

// Runs the game with no window: a fixed screen size, a render device that records, silent haptics,
// a fixed reachability and the runtime's fixed step. Input is fed by the caller, queued for the
// next frame.
class HeadlessPlatform {
public:
    struct Options {
        int width = 1080;
        int height = 2220;
        // Frames are drawn into it; a recording HeadlessRenderDevice of the screen's size when not given.
        std::shared_ptr<RenderDevice> device;
        Reachability::Status reachability = Reachability::Status::NotReachable;
    };

    explicit HeadlessPlatform(Runtime& runtime);
    HeadlessPlatform(Runtime& runtime, Options options);
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Runs at the start of the next frame, after last frame's input is cleared and before the
    // step, so a test can put a touch down (or up) for exactly that frame.
    void QueueInput(std::function<void()> feed);

    void Step();
    // Steps the frames, stopping early when the game asks to quit; returns the frames stepped.
    int StepFrames(int frames);
    // False when the condition did not hold within the frame limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames);
    // StepFrames, then afterFrames with the frames stepped, the quit event and the runtime's shutdown.
    // Returns the process exit code.
    [[nodiscard]] int Run(int frames, const std::function<void(int stepped)>& afterFrames = {});

    [[nodiscard]] RenderDevice& Device() { return *_device; }
    [[nodiscard]] RecordingHaptics& RecordedHaptics() { return *_haptics; }
    [[nodiscard]] FixedReachability& NetworkReachability() { return *_reachability; }

private:
    void FeedInput();

    Runtime& _runtime;
    std::shared_ptr<RenderDevice> _device;
    std::shared_ptr<RecordingHaptics> _haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<FixedReachability> _reachability;
    std::vector<std::function<void()>> _pendingInput;
};

}
