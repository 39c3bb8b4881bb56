#include "engine/render/RenderDevice.h"

namespace Engine {

void RenderDevice::DrawSprites(std::span<const SpriteQuad> quads)
{
    for (const SpriteQuad& quad : quads) {
        if (quad.region == quad.sprite->region) {
            DrawSpriteMirrored(*quad.sprite, quad.destination, quad.rotationDegrees, quad.tint, quad.flipX, quad.flipY);
            continue;
        }
        Sprite part = *quad.sprite;
        part.region = quad.region;
        DrawSpriteMirrored(part, quad.destination, quad.rotationDegrees, quad.tint, quad.flipX, quad.flipY);
    }
}

}
