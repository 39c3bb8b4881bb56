#pragma once

#include <vector>

namespace Engine {

class Camera;
class Renderer;
class RenderDevice;
class Runtime;

// The world pass. Installed on a runtime, it starts every frame in the Render phase: it clears the current
// RenderDevice service to the main camera's background and draws every live Renderer as the main camera sees
// it. It must be installed before the interface pass, whose drawing then lands on top; the platform presents
// with EndFrame after the step. Without a device nothing is drawn.
class WorldRenderer {
public:
    explicit WorldRenderer(Runtime& runtime);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Makes a world pass the runtime's WorldRenderer service, once.
    static WorldRenderer& Install(Runtime& runtime);

    void RenderFrame();
    // Draws without starting a frame.
    static void Draw(const Camera& camera, RenderDevice& device);
    // The live renderers of the current runtime in drawing order.
    [[nodiscard]] static std::vector<const Renderer*> DrawOrder();

private:
    struct Entry {
        const Renderer* renderer;
        int sortingOrder;
        float z;
    };

    [[nodiscard]] static std::vector<Entry> SortedEntries();

    Runtime& _runtime;
    int _handler;
};

}
