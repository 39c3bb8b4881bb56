#pragma once

#include "engine/platform/sdl/SdlEventTranslator.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Engine {

class RenderDevice;
class Runtime;

// The desktop (and one day phone) backend: one portrait window with its renderer, the event pump,
// the services that need the OS, and the paced frame loop.
class SdlPlatform {
public:
    struct Options {
        std::string title = "Skirmish";
        // The reference 1440 x 2960 at 0.375; shrunk to fit smaller displays.
        int windowWidth = 540;
        int windowHeight = 1110;
        float maxDeltaTime = 0.1f;
    };
    struct WindowSize {
        int width = 0;
        int height = 0;
        constexpr bool operator==(const WindowSize&) const = default;
    };

    SdlPlatform();
    explicit SdlPlatform(Options options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window and its renderer; false with ErrorMessage() set (and nothing left open)
    // when there is no display or no renderer.
    [[nodiscard]] bool Open();
    [[nodiscard]] const std::string& ErrorMessage() const { return _error; }
    [[nodiscard]] std::shared_ptr<RenderDevice> Device() const { return _device; }

    // Runs frames until the runtime is asked to quit, then raises the quit event and shuts the
    // runtime down. Returns the process exit code.
    [[nodiscard]] int Run(Runtime& runtime);

    // The window size for the wanted size on a display area, keeping the aspect ratio.
    [[nodiscard]] static WindowSize FitWindowSize(WindowSize wanted, WindowSize available);
    // Whether the video driver SDL started shows a window to someone. SDL falls back to its
    // off-screen drivers when no display answers; those count only when asked for by name
    // (`requested` is the SDL_VIDEODRIVER list, or null).
    [[nodiscard]] static bool ShowsAWindow(const char* driver, const char* requested);
    // Sets the screen (full-screen safe area) from the drawable size; a zero size, as while
    // minimised, keeps the last one.
    static void ApplyDrawableSize(int width, int height);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    class Attachment;

    bool Fail(std::string message);
    void Close();
    void RefreshSurface();
    void PumpEvents(Runtime& runtime);
    void ApplyVSync(bool requested);
    void Frame(Runtime& runtime, float deltaTime);

    Options _options;
    std::string _error;
    bool _videoInitialised = false;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> _renderer;
    std::shared_ptr<RenderDevice> _device;
    SdlEventTranslator _translator;
    bool _vSyncKnown = false;
    bool _vSyncRequested = false;
    bool _vSyncActive = false;
};

}
