/*
 * Drives the runtime frame by frame with no window, so the caller decides how many frames run and
 * what input each one sees. The constructor sets the screen size, resets input and registers the
 * render device, haptics and reachability as runtime services. Step then feeds the queued input,
 * steps the runtime and ends the device's frame; the other stepping methods are loops over Step.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(Runtime& runtime) : HeadlessPlatform(runtime, Options{}) {}

HeadlessPlatform::HeadlessPlatform(Runtime& runtime, Options options)
    : _runtime(runtime), _device(std::move(options.device)),
      _reachability(std::make_shared<FixedReachability>(options.reachability))
{
    Screen::SetSize(options.width, options.height);
    Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(options.width), static_cast<float>(options.height)});
    Input::Reset();
    if (!_device) {
        _device = std::make_shared<HeadlessRenderDevice>(
            Vector2{static_cast<float>(options.width), static_cast<float>(options.height)});
    }
    _runtime.SetService<RenderDevice>(_device);
    _runtime.SetService<Haptics>(_haptics);
    _runtime.SetService<Reachability>(_reachability);
}

void HeadlessPlatform::QueueInput(std::function<void()> feed) { _pendingInput.push_back(std::move(feed)); }

void HeadlessPlatform::FeedInput()
{
    Input::BeginFrame();
    // Moved out first, so a feed that itself calls QueueInput adds to the following frame's list
    // instead of growing the vector being looped over.
    auto feeds = std::move(_pendingInput);
    _pendingInput.clear();
    for (auto& feed : feeds) {
        feed();
    }
}

void HeadlessPlatform::Step()
{
    FeedInput();
    _runtime.Step();
    _device->EndFrame();
}

int HeadlessPlatform::StepFrames(int frames)
{
    int stepped = 0;
    while (stepped < frames && !_runtime.QuitRequested()) {
        Step();
        ++stepped;
    }
    return stepped;
}

bool HeadlessPlatform::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return true;
        }
        Step();
    }
    // Checked once more because the last Step may have made it true; with maxFrames at 0 this is
    // the only check.
    return condition();
}

int HeadlessPlatform::Run(int frames, const std::function<void(int stepped)>& afterFrames)
{
    const int stepped = StepFrames(frames);
    if (afterFrames) {
        afterFrames(stepped);
    }
    AppLifecycle::OnQuit.Raise();
    _runtime.Shutdown();
    return 0;
}

}
