#pragma once

#include "engine/ui/TextTextureCache.h"

namespace Engine {

class RenderDevice;
class Runtime;

// The interface pass of the render phase: lays out every canvas, then draws the canvases in sorting
// order over whatever was drawn before it in the frame. It neither begins nor ends the device's frame.
// Render-phase handlers run in the order they were added, and the world pass begins the frame, so the
// application installs this pass after the world pass: each Install moves its handler to the end of the
// phase. A canvas created while none is installed installs it.
class UiRenderer {
public:
    static UiRenderer& Install(Runtime& runtime);
    [[nodiscard]] static UiRenderer* Current();

    // With the runtime's render device; only the layout without one.
    void Render();
    void Render(RenderDevice& device);
    [[nodiscard]] const TextTextureCache& TextCache() const { return _textCache; }

private:
    TextTextureCache _textCache;
    int _handler = 0;
};

}
