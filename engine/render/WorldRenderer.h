#pragma once

#include "engine/render/LiveList.h"
#include "engine/render/SpriteBatch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Camera;
class Renderer;
class RenderDevice;
class Runtime;

// The world pass. Installed on a runtime, it starts every frame in the Render phase: it clears the current
// RenderDevice service to the main camera's background and draws every live Renderer as the main camera sees
// it, joining consecutive sprites of one texture into one draw call. It must be installed before the interface
// pass, whose drawing then lands on top; the platform presents with EndFrame after the step. Without a device
// nothing is drawn. A steady frame allocates nothing.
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
    void Draw(const Camera& camera, RenderDevice& device);
    // The live renderers of the current runtime in drawing order.
    [[nodiscard]] static std::vector<const Renderer*> DrawOrder();

private:
    struct Entry {
        const Renderer* renderer;
        int sortingOrder;
        float z;
        std::uint64_t sequence;
    };

    // Fills the list (keeping its storage, and that of the scratch list) with the live renderers in drawing order.
    static void Sort(LiveList<Renderer>& renderers, std::vector<Entry>& entries, std::vector<Entry>& scratch);

    Runtime& _runtime;
    std::shared_ptr<LiveList<Renderer>> _renderers;
    std::vector<Entry> _entries;
    std::vector<Entry> _scratch;
    SpriteBatch _batch;
    int _handler;
};

}
