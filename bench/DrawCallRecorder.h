/*
 * Stands between a renderer and a real device, forwarding the calls it overrides and storing the
 * drawing and clipping ones in order. BeginFrame empties the list, so after a frame it holds that
 * frame alone, and Replay can issue the same calls to a device without the code that produced
 * them. Text and texture requests are forwarded but not stored.
 */
#pragma once

#include "engine/render/RenderDevice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

// Passes every call on to a device and keeps the drawing calls of the frames it sees, so that a
// baseline can replay the same drawing straight from an array.
class DrawCallRecorder final : public Engine::RenderDevice {
public:
    // The target must not be null, as the methods use it without a check. Ownership is shared, so
    // it lives at least as long as the recorder.
    explicit DrawCallRecorder(std::shared_ptr<Engine::RenderDevice> target) : _target(std::move(target)) {}

    [[nodiscard]] Engine::Vector2 OutputSize() const override { return _target->OutputSize(); }
    void BeginFrame(Engine::Color clear) override
    {
        // Clearing keeps the capacity, so recording stops allocating for the list once it has held
        // the largest frame.
        _calls.clear();
        _target->BeginFrame(clear);
    }
    void EndFrame() override { _target->EndFrame(); }
    void DrawSprite(const Engine::Sprite& sprite, const Engine::Rect& destination, float rotationDegrees,
        Engine::Color tint) override
    {
        // Goes through the mirrored form so that a sprite is recorded once and in one shape; the
        // target therefore receives the mirrored call with both flips off.
        DrawSpriteMirrored(sprite, destination, rotationDegrees, tint, false, false);
    }
    void DrawSpriteMirrored(const Engine::Sprite& sprite, const Engine::Rect& destination, float rotationDegrees,
        Engine::Color tint, bool flipX, bool flipY) override
    {
        _calls.push_back({Call::Kind::Sprite, sprite, destination, rotationDegrees, tint, flipX, flipY});
        _target->DrawSpriteMirrored(sprite, destination, rotationDegrees, tint, flipX, flipY);
    }
    void FillRect(const Engine::Rect& destination, Engine::Color color) override
    {
        _calls.push_back({Call::Kind::Fill, {}, destination, 0.0f, color});
        _target->FillRect(destination, color);
    }
    void DrawLine(Engine::Vector2 from, Engine::Vector2 to, float width, Engine::Color color) override
    {
        // The rectangle carries the two end points, not a size: a line from (10, 20) to (110, 20)
        // is stored as {10, 20, 110, 20}, and Replay unpacks it the same way.
        _calls.push_back({Call::Kind::Line, {}, {from.x, from.y, to.x, to.y}, width, color});
        _target->DrawLine(from, to, width, color);
    }
    void SetClipRect(std::optional<Engine::Rect> clip) override
    {
        // Lifting the clip is a kind of its own, because an empty rectangle could not be told from
        // a real clip.
        _calls.push_back({clip ? Call::Kind::Clip : Call::Kind::Unclip, {}, clip.value_or(Engine::Rect{}), 0.0f, {}});
        _target->SetClipRect(clip);
    }
    [[nodiscard]] std::shared_ptr<Engine::Texture> RenderText(
        const std::string& utf8, const Engine::TextStyle& style) override
    {
        return _target->RenderText(utf8, style);
    }
    [[nodiscard]] std::shared_ptr<Engine::Texture> LoadTexture(const std::string& path) override
    {
        return _target->LoadTexture(path);
    }

    [[nodiscard]] std::size_t CallCount() const { return _calls.size(); }

    // The last frame's drawing, on the device given (BeginFrame and EndFrame are the caller's).
    void Replay(Engine::RenderDevice& device) const
    {
        // Order matters, since a clip applies to the calls after it. The device must not be this
        // recorder, whose drawing calls would append to the list being walked.
        for (const Call& call : _calls) {
            switch (call.kind) {
            case Call::Kind::Sprite:
                device.DrawSpriteMirrored(call.sprite, call.rect, call.value, call.color, call.flipX, call.flipY);
                break;
            case Call::Kind::Fill:
                device.FillRect(call.rect, call.color);
                break;
            case Call::Kind::Line:
                device.DrawLine({call.rect.x, call.rect.y}, {call.rect.width, call.rect.height}, call.value, call.color);
                break;
            case Call::Kind::Clip:
                device.SetClipRect(call.rect);
                break;
            case Call::Kind::Unclip:
                device.SetClipRect(std::nullopt);
                break;
            }
        }
    }

private:
    struct Call {
        enum class Kind { Sprite, Fill, Line, Clip, Unclip };
        Kind kind;
        Engine::Sprite sprite;
        Engine::Rect rect;
        // The rotation in degrees for a sprite and the width for a line; zero for the other kinds.
        float value = 0.0f;
        Engine::Color color;
        bool flipX = false;
        bool flipY = false;
    };

    std::shared_ptr<Engine::RenderDevice> _target;
    std::vector<Call> _calls;
};

}
