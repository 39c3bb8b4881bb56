#pragma once

#include "engine/math/Color.h"
#include "engine/ui/LaidOutText.h"

namespace Engine {

class RenderDevice;
class Text;
class TextTextureCache;
struct UiNode;

// Draws a label word by word from rendered textures: the textures are made at the label's size in
// screen pixels at the canvas's scale (so a scaling tween stretches them instead of rendering anew),
// and inline sprites stand on the line at its height. A label is laid out again only when its text, style,
// size (when it wraps), canvas scale or device changed; other frames only place and draw its pieces.
class TextRenderer {
public:
    static void Draw(Text& text, const UiNode& node, Color tint, float canvasScale, RenderDevice& device,
                     TextTextureCache& cache);

private:
    static void Lay(Text& text, const LaidOutText::Key& key, RenderDevice& device, TextTextureCache& cache);
};

}
