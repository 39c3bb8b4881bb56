#pragma once

#include "engine/math/Color.h"

namespace Engine {

class RenderDevice;
class Text;
class TextTextureCache;
struct UiNode;

// Draws a label word by word from rendered textures: the textures are made at the label's size in
// screen pixels at the canvas's scale (so a scaling tween stretches them instead of rendering anew),
// and inline sprites stand on the line at its height.
class TextRenderer {
public:
    static void Draw(Text& text, const UiNode& node, Color tint, float canvasScale, RenderDevice& device,
                     TextTextureCache& cache);
};

}
