/*
 * Lays out the canvases and then draws their images and texts through the render device. Install
 * makes the renderer a runtime service and hooks it into the render phase, whose handler calls
 * Render. A pass flattens one canvas at a time into _nodes, gathers button tints from those nodes
 * and then walks them in order, so both lists describe only the canvas in hand.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRects.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiTree.h"

#include <algorithm>

namespace Engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void DrawImage(const Image& image, const UiNode& node, Color color, RenderDevice& device)
{
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) {
        return;
    }
    Rect local = node.placement.rect;
    const SpriteRef& sprite = image.GetSprite();
    if (sprite && image.preserveAspect && sprite->region.width > 0.0f && sprite->region.height > 0.0f &&
        local.width > 0.0f && local.height > 0.0f) {
        const RectTransform* rect = node.object->GetComponent<RectTransform>();
        const Vector2 pivot = rect != nullptr ? rect->pivot : Vector2{0.5f, 0.5f};
        const float spriteAspect = sprite->region.width / sprite->region.height;
        // The sprite is fitted inside the rectangle, and the pivot decides where the spare room
        // goes. A square sprite in a 200 by 100 rectangle gets width 100, and a pivot x of 0.5
        // moves it right by 50.
        if (local.width / local.height > spriteAspect) {
            const float width = local.height * spriteAspect;
            local.x += (local.width - width) * pivot.x;
            local.width = width;
        } else {
            const float height = local.width / spriteAspect;
            local.y += (local.height - height) * pivot.y;
            local.height = height;
        }
    }
    // The fill is applied after the aspect fit, so it is a share of the fitted width and keeps the
    // left edge in place.
    local.width *= fill;
    const Rect destination =
        ScreenRects::ToDevice(node.placement.ToScreen(local), static_cast<float>(Screen::Height()));
    if (!sprite) {
        device.FillRect(destination, color);
        return;
    }
    if (fill >= 1.0f) {
        device.DrawSprite(*sprite, destination, 0.0f, color);
        return;
    }
    // The sprite is shared, so a copy is cut. Its region shrinks by the same share as the
    // destination, which crops the picture instead of squeezing it: a fill of 0.25 shows 16 units
    // of a region 64 wide.
    Sprite filled = *sprite;
    filled.region.width *= fill;
    device.DrawSprite(filled, destination, 0.0f, color);
}

}

UiRenderer& UiRenderer::Install(Runtime& runtime)
{
    UiRenderer* renderer = runtime.GetService<UiRenderer>();
    if (renderer == nullptr) {
        auto created = std::make_shared<UiRenderer>();
        renderer = created.get();
        runtime.SetService<UiRenderer>(std::move(created));
    } else {
        // Without this removal, a second Install would leave two handlers and draw the interface
        // twice a frame.
        runtime.RemovePhaseHandler(renderer->_handler);
    }
    // The handler looks the service up on each call instead of capturing the renderer, so it does
    // not hold a stale pointer once the service is replaced or removed.
    renderer->_handler = runtime.AddPhaseHandler(FramePhase::Render, [&runtime] {
        if (UiRenderer* current = runtime.GetService<UiRenderer>()) {
            current->Render();
        }
    });
    return *renderer;
}

UiRenderer* UiRenderer::Current()
{
    return Runtime::HasCurrent() ? Runtime::Current().GetService<UiRenderer>() : nullptr;
}

void UiRenderer::Render()
{
    RenderDevice* device = Runtime::HasCurrent() ? Runtime::Current().GetService<RenderDevice>() : nullptr;
    if (device == nullptr) {
        Layout();
        _canvases.clear();
        return;
    }
    Render(*device);
}

void UiRenderer::Layout()
{
    UiTree::Canvases(_canvases);
    for (Canvas* canvas : _canvases) {
        LayoutRebuilder::Rebuild(canvas->Object());
    }
}

void UiRenderer::CollectButtonTints()
{
    // Reads _nodes, so it must run after UiTree::Collect for the same canvas and before any TintOf
    // call.
    _tints.clear();
    for (const UiNode& node : _nodes) {
        node.object->ForEachComponent<Button>([this](const Button& button) {
            if (!button.IsActiveAndEnabled()) {
                return;
            }
            const Graphic* target = button.TargetGraphic();
            if (target == nullptr) {
                return;
            }
            // A later button tinting the same graphic wins.
            const Color tint = button.CurrentTint();
            const auto found = std::find_if(_tints.begin(), _tints.end(),
                                            [target](const auto& entry) { return entry.first == target; });
            if (found != _tints.end()) {
                found->second = tint;
            } else {
                _tints.emplace_back(target, tint);
            }
        });
    }
}

Color UiRenderer::TintOf(const Graphic& graphic) const
{
    const auto found = std::find_if(_tints.begin(), _tints.end(),
                                    [&graphic](const auto& entry) { return entry.first == &graphic; });
    // White leaves a colour unchanged when multiplied, so graphics without a button need no
    // special case.
    return found != _tints.end() ? found->second : Color::White();
}

void UiRenderer::Render(RenderDevice& device)
{
    // Layout also fills _canvases, which the loop below walks, and it has to precede Collect,
    // which copies placements into the nodes.
    Layout();
    const float screenHeight = static_cast<float>(Screen::Height());
    for (Canvas* canvas : _canvases) {
        UiTree::Collect(*canvas, _nodes);
        CollectButtonTints();
        const float canvasScale = canvas->ScaleFactor();
        std::optional<Rect> activeClip;
        for (const UiNode& node : _nodes) {
            if (node.clip && !UiTree::Intersect(*node.clip, node.placement.ScreenRect())) {
                continue;
            }
            // The device's clip is changed only when it differs from the previous drawn node's, so
            // a run of elements in one viewport sets it once. Going from clipped to unclipped
            // passes nothing, which lifts the clip.
            if (node.clip != activeClip) {
                activeClip = node.clip;
                device.SetClipRect(activeClip ? std::optional<Rect>(ScreenRects::ToDevice(*activeClip, screenHeight))
                                              : std::nullopt);
            }
            node.object->ForEachComponent<Graphic>([&](Graphic& graphic) {
                if (!graphic.IsActiveAndEnabled()) {
                    return;
                }
                const Color tint = TintOf(graphic);
                if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
                    Color color = Multiply(image->GetColor(), tint);
                    color.a *= node.alpha;
                    if (color.a > 0.0f) {
                        DrawImage(*image, node, color, device);
                    }
                } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
                    TextRenderer::Draw(*text, node, tint, canvasScale, device, _textCache);
                }
            });
        }
        // activeClip starts empty for each canvas, so a clip left on the device would go unnoticed
        // and cut the next canvas's unclipped elements.
        if (activeClip) {
            device.SetClipRect(std::nullopt);
        }
    }
    // No element pointer outlives the frame.
    _canvases.clear();
    _nodes.clear();
    _tints.clear();
    // Runs after the last canvas, since a word counts as used whichever canvas asked for it.
    _textCache.EndFrame();
}

}
