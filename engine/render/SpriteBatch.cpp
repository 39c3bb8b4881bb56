/*
 * Collects quads while their texture stays the same and passes them to the target in one call when
 * the texture changes, another drawing call arrives or the frame or batch ends. Begin must come
 * before any drawing or texture call, since all of them go through the target pointer that End
 * clears.
 */
#include "engine/render/SpriteBatch.h"

namespace Engine {

void SpriteBatch::Begin(RenderDevice& target)
{
    _target = &target;
    _waiting.clear();
}

void SpriteBatch::End()
{
    Flush();
    _target = nullptr;
}

void SpriteBatch::Flush()
{
    if (!_waiting.empty()) {
        _target->DrawSprites(_waiting);
        _waiting.clear();
    }
}

void SpriteBatch::BeginFrame(Color clear)
{
    // Quads still waiting are dropped here, not drawn.
    _waiting.clear();
    _target->BeginFrame(clear);
}

void SpriteBatch::EndFrame()
{
    Flush();
    _target->EndFrame();
}

void SpriteBatch::DrawSprite(const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint)
{
    Flush();
    _target->DrawSprite(sprite, destination, rotationDegrees, tint);
}

void SpriteBatch::DrawSpriteMirrored(
    const Sprite& sprite, const Rect& destination, float rotationDegrees, Color tint, bool flipX, bool flipY)
{
    Flush();
    _target->DrawSpriteMirrored(sprite, destination, rotationDegrees, tint, flipX, flipY);
}

void SpriteBatch::DrawSprites(std::span<const SpriteQuad> quads)
{
    for (const SpriteQuad& quad : quads) {
        const Texture* texture = quad.sprite->texture.get();
        // Flushing before the new texture is noted keeps each batch to one texture: textures A, A,
        // B, A make three batches, as only neighbours are joined.
        if (texture != _texture) {
            Flush();
            _texture = texture;
        }
        _waiting.push_back(quad);
    }
}

void SpriteBatch::FillRect(const Rect& destination, Color color)
{
    Flush();
    _target->FillRect(destination, color);
}

void SpriteBatch::DrawLine(Vector2 from, Vector2 to, float width, Color color)
{
    Flush();
    _target->DrawLine(from, to, width, color);
}

void SpriteBatch::SetClipRect(std::optional<Rect> clip)
{
    Flush();
    _target->SetClipRect(clip);
}

// Making a texture draws nothing, so waiting quads need no flush here.
std::shared_ptr<Texture> SpriteBatch::RenderText(const std::string& utf8, const TextStyle& style)
{
    return _target->RenderText(utf8, style);
}

std::shared_ptr<Texture> SpriteBatch::LoadTexture(const std::string& path)
{
    return _target->LoadTexture(path);
}

std::shared_ptr<Texture> SpriteBatch::CreateTexture(const DecodedImage& image) { return _target->CreateTexture(image); }

}
