/*
 * Opens the window, its renderer and the render device, then drives the runtime until it is asked
 * to quit. Each frame refreshes the surface size, drains SDL's events through the translator,
 * applies the vertical sync setting, steps the runtime and presents the picture; the pacer then
 * waits for the next frame. Run needs a successful Open first. While it runs, an Attachment lends
 * the runtime its services. A failure inside Open goes through Fail, which keeps the message and
 * undoes whatever was already opened.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/InterfaceReachability.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlHaptics.h"
#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace Engine {
namespace {

// Start and quit use the same flags, since SDL counts each subsystem separately.
constexpr Uint32 Subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

std::string NoDisplayMessage(const std::string& reason)
{
    return "Skirmish needs a display to open its window (no display found: " + reason + ")";
}

std::string NoDisplayMessage() { return NoDisplayMessage(SDL_GetError()); }

// Compares without regard to case. The casts matter because std::tolower is undefined for a
// negative char.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}

// The services the platform gives a running runtime, taken back when the run ends so that nothing
// points into a closed window.
class SdlPlatform::Attachment {
public:
    // The render device is set unconditionally, as it belongs to this window. The other services
    // are filled in where the runtime has none, so one that was set before Run is kept, and the
    // flags record which ones to take back.
    Attachment(SdlPlatform& platform, Runtime& runtime) : _runtime(runtime)
    {
        _runtime.SetService<RenderDevice>(platform._device);
        if (_runtime.GetService<Haptics>() == nullptr) {
            std::shared_ptr<Haptics> haptics = SdlHaptics::Open();
            if (!haptics) {
                haptics = std::make_shared<RecordingHaptics>();
            }
            _runtime.SetService<Haptics>(std::move(haptics));
            _ownsHaptics = true;
        }
        if (_runtime.GetService<Reachability>() == nullptr) {
            _runtime.SetService<Reachability>(std::make_shared<InterfaceReachability>());
            _ownsReachability = true;
        }
        if (_runtime.GetService<AudioDevice>() == nullptr) {
            _runtime.SetService<AudioDevice>(SdlAudioDevice::OpenOrSilent());
            _ownsAudio = true;
        }
    }

    ~Attachment()
    {
        _runtime.SetService<RenderDevice>(nullptr);
        if (_ownsHaptics) {
            _runtime.SetService<Haptics>(nullptr);
        }
        if (_ownsReachability) {
            _runtime.SetService<Reachability>(nullptr);
        }
        if (_ownsAudio) {
            _runtime.SetService<AudioDevice>(nullptr);
        }
    }

    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    Runtime& _runtime;
    bool _ownsHaptics = false;
    bool _ownsReachability = false;
    bool _ownsAudio = false;
};

SdlPlatform::SdlPlatform() : SdlPlatform(Options{}) {}

SdlPlatform::SdlPlatform(Options options) : _options(std::move(options)) {}

SdlPlatform::~SdlPlatform() { Close(); }

bool SdlPlatform::Open()
{
    // A second call while open keeps the existing window and reports success.
    if (_device) {
        return true;
    }
    // Touches must not also arrive as mouse clicks (nor the mouse as touches), or a tap counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Hints of this kind are set before SDL starts, so that they hold from the first event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(Subsystems) != 0) {
        return Fail(NoDisplayMessage());
    }
    // Set straight after the start succeeds, so that a later Fail also gives the subsystems back
    // through Close.
    _videoInitialised = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL can start a driver that displays nothing and still report success, so the driver's name
    // is checked as well.
    if (!ShowsAWindow(driver, SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        return Fail(NoDisplayMessage(std::string("only SDL's ") + (driver != nullptr ? driver : "unknown") +
                                     " video driver started"));
    }

    WindowSize size{_options.windowWidth, _options.windowHeight};
    SDL_Rect usable{};
    // When the usable area cannot be read, the size from the options is used unchanged.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = FitWindowSize(size, {usable.w, usable.h});
    }
    _window.reset(SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
    if (!_window) {
        return Fail(NoDisplayMessage());
    }

    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!_renderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!_renderer) {
        return Fail(std::string("Skirmish could not create a renderer for its window: ") + SDL_GetError());
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer.get(), &info) == 0) {
        Log::Info(std::string("Window on the ") + driver + " video driver, drawn by the " + info.name + " renderer");
    }
    _device = std::make_shared<SdlRenderDevice>(_renderer.get());
    // A new renderer has no sync setting applied yet; clearing this makes the first frame apply
    // one even if the request equals the old value.
    _vSyncKnown = false;
    RefreshSurface();
    return true;
}

bool SdlPlatform::Fail(std::string message)
{
    // The message arrives fully built, so SDL calls made while closing cannot change the error
    // text in it.
    _error = std::move(message);
    Close();
    return false;
}

void SdlPlatform::Close()
{
    // Taken down in reverse order of creation: the device draws through the renderer, and the
    // renderer draws into the window. After a partial Open the empty pointers are skipped, and a
    // second call does nothing.
    _device.reset();
    _renderer.reset();
    _window.reset();
    if (_videoInitialised) {
        SDL_QuitSubSystem(Subsystems);
        _videoInitialised = false;
    }
}

int SdlPlatform::Run(Runtime& runtime)
{
    if (!_device) {
        Log::Error("The window is not open; nothing to run");
        return 1;
    }
    {
        // The inner scope ends the attachment after Shutdown, so the quit listeners and the
        // shutdown itself still find the services.
        Attachment attachment(*this, runtime);
        FramePacer pacer(FramePacer::SystemTime(), runtime.FixedDeltaTime(), _options.maxDeltaTime);
        while (!runtime.QuitRequested()) {
            Frame(runtime, pacer.BeginFrame());
            // The pacer is told both what was requested and what the renderer accepted, since a
            // refused sync leaves the timer to hold the rate.
            pacer.WaitForNextFrame(FramePacer::PacingRate(runtime.TargetFrameRate(), _vSyncRequested, _vSyncActive));
        }
        AppLifecycle::OnQuit.Raise();
        runtime.Shutdown();
    }
    return 0;
}

void SdlPlatform::Frame(Runtime& runtime, float deltaTime)
{
    // The frame's input is complete before the step, whatever order the input-phase readers were
    // registered in.
    PumpEvents(runtime);
    ApplyVSync(runtime.VSync());
    // The render passes start the picture inside the step; presenting after the whole step keeps
    // every pass of the frame in it.
    runtime.Step(deltaTime);
    _device->EndFrame();
}

void SdlPlatform::ApplyVSync(bool requested)
{
    // Asks the renderer again only when the request changes, which also keeps the message below
    // from being logged every frame.
    if (_vSyncKnown && requested == _vSyncRequested) {
        return;
    }
    _vSyncKnown = true;
    _vSyncRequested = requested;
    // Active means requested and accepted; a request to switch sync off leaves it false whatever
    // SDL returns.
    _vSyncActive = SDL_RenderSetVSync(_renderer.get(), requested ? 1 : 0) == 0 && requested;
    if (requested && !_vSyncActive) {
        Log::Info(std::string("Vertical sync is not available (") + SDL_GetError() + "); pacing frames by timer");
    }
}

void SdlPlatform::RefreshSurface()
{
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetWindowSize(_window.get(), &windowWidth, &windowHeight);
    if (SDL_GetRendererOutputSize(_renderer.get(), &drawableWidth, &drawableHeight) != 0) {
        return;
    }
    ApplyDrawableSize(drawableWidth, drawableHeight);
    // A minimised window can report a zero size. The translator then keeps its last surface, so no
    // later conversion works with a zero dimension.
    if (windowWidth > 0 && windowHeight > 0 && drawableWidth > 0 && drawableHeight > 0) {
        _translator.SetSurface({windowWidth, windowHeight, drawableWidth, drawableHeight});
    }
}

void SdlPlatform::PumpEvents(Runtime& runtime)
{
    // The size is refreshed before polling, so this frame's positions are converted with the
    // current surface. Input::BeginFrame must also come before the loop, which adds the new
    // frame's input.
    RefreshSurface();
    Input::BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (_translator.Translate(event)) {
        case SdlEventTranslator::Outcome::Quit:
            // The loop goes on draining the queue, and the current frame is still stepped and
            // presented; Run sees the request when it next tests its condition.
            runtime.RequestQuit();
            break;
        case SdlEventTranslator::Outcome::Background:
            AppLifecycle::OnBackground.Raise();
            break;
        default:
            break;
        }
    }
}

bool SdlPlatform::ShowsAWindow(const char* driver, const char* requested)
{
    if (driver == nullptr) {
        return false;
    }
    if (!SameName(driver, "offscreen") && !SameName(driver, "dummy")) {
        return true;
    }
    // Walks the comma-separated list one name at a time. With driver "dummy" and "x11,dummy"
    // requested, "x11" does not match, the list shrinks to "dummy", and the result is true. A null
    // request gives an empty list and so false.
    std::string_view list = requested != nullptr ? requested : "";
    while (!list.empty()) {
        const auto comma = list.find(',');
        if (SameName(list.substr(0, comma), driver)) {
            return true;
        }
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return false;
}

SdlPlatform::WindowSize SdlPlatform::FitWindowSize(WindowSize wanted, WindowSize available)
{
    if (wanted.width <= 0 || wanted.height <= 0 || available.width <= 0 || available.height <= 0) {
        return wanted;
    }
    // The 1.0 keeps a window from being enlarged. A wanted 540 x 1110 on 1920 x 555 gives min(1,
    // 3.56, 0.5) = 0.5, hence 270 x 555. Rounding down keeps the result inside the area, and the
    // floor of 1 keeps a very thin window valid.
    const double scale = std::min({1.0, static_cast<double>(available.width) / wanted.width,
                                   static_cast<double>(available.height) / wanted.height});
    return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
            std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

void SdlPlatform::ApplyDrawableSize(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    Screen::SetSize(width, height);
    Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
}

}
