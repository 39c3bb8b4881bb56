#pragma once

#include "engine/math/Color.h"
#include "engine/ui/TextTextureCache.h"
#include "engine/ui/UiTree.h"

#include <utility>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class RenderDevice;
class Runtime;

// The interface pass of the render phase: lays out every canvas (the frame's one layout of fitters and
// layout groups), then draws the canvases in sorting order over whatever was drawn before it in the frame. It neither begins nor ends the device's frame.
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
    // Fits and arranges the live canvases, which it keeps for the frame.
    void Layout();
    // The button tint of every graphic a button of the canvas being drawn targets.
    void CollectButtonTints();
    [[nodiscard]] Color TintOf(const Graphic& graphic) const;

    TextTextureCache _textCache;
    // The canvas being drawn; the lists keep their storage from frame to frame.
    std::vector<Canvas*> _canvases;
    std::vector<UiNode> _nodes;
    std::vector<std::pair<const Graphic*, Color>> _tints;
    int _handler = 0;
};

}
