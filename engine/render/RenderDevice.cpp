/*
 * Supplies the fallbacks for devices that neither batch quads nor make textures from pixels: quads
 * are drawn one by one, in order.
 */
#include "engine/render/RenderDevice.h"

#include "engine/log/Log.h"

namespace Engine {

void RenderDevice::DrawSprites(std::span<const SpriteQuad> quads)
{
    for (const SpriteQuad& quad : quads) {
        if (quad.region == quad.sprite->region) {
            DrawSpriteMirrored(*quad.sprite, quad.destination, quad.rotationDegrees, quad.tint, quad.flipX, quad.flipY);
            continue;
        }
        // DrawSpriteMirrored takes its region from the sprite, so a differing region needs a copy;
        // the shared sprite stays unchanged.
        Sprite part = *quad.sprite;
        part.region = quad.region;
        DrawSpriteMirrored(part, quad.destination, quad.rotationDegrees, quad.tint, quad.flipX, quad.flipY);
    }
}

std::shared_ptr<Texture> RenderDevice::CreateTexture(const DecodedImage& image)
{
    Log::Error("This render device cannot make a texture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
               " decoded pixels.");
    return nullptr;
}

}
