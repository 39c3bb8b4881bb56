#include "engine/render/WorldRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

WorldRenderer::WorldRenderer(Runtime& runtime)
    : _runtime(runtime),
      _handler(runtime.AddPhaseHandler(FramePhase::Render, [this] { RenderFrame(); }))
{
}

WorldRenderer::~WorldRenderer() { _runtime.RemovePhaseHandler(_handler); }

WorldRenderer& WorldRenderer::Install(Runtime& runtime)
{
    if (auto* existing = runtime.GetService<WorldRenderer>()) {
        return *existing;
    }
    auto pass = std::make_shared<WorldRenderer>(runtime);
    WorldRenderer& result = *pass;
    runtime.SetService<WorldRenderer>(std::move(pass));
    return result;
}

void WorldRenderer::RenderFrame()
{
    auto* device = _runtime.GetService<RenderDevice>();
    if (device == nullptr) {
        return;
    }
    const Camera* camera = Camera::Main();
    device->BeginFrame(camera != nullptr ? camera->backgroundColor : Color::Black());
    if (camera != nullptr) {
        Draw(*camera, *device);
    }
}

void WorldRenderer::Draw(const Camera& camera, RenderDevice& device)
{
    const auto view = WorldView::Of(camera, device.OutputSize());
    if (!view) {
        return;
    }
    for (const auto& entry : SortedEntries()) {
        entry.renderer->Render(*view, device);
    }
}

std::vector<const Renderer*> WorldRenderer::DrawOrder()
{
    const auto entries = SortedEntries();
    std::vector<const Renderer*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries) {
        order.push_back(entry.renderer);
    }
    return order;
}

std::vector<WorldRenderer::Entry> WorldRenderer::SortedEntries()
{
    std::vector<Entry> entries;
    if (Runtime::HasCurrent()) {
        for (const auto* renderer : Runtime::Current().FindObjectsByType<Renderer>()) {
            if (renderer->IsActiveAndEnabled()) {
                // A broken depth must not break the ordering the sort relies on.
                const float z = renderer->GetTransform().Position().z;
                entries.push_back({renderer, renderer->sortingOrder, std::isfinite(z) ? z : 0.0f});
            }
        }
    }
    // The registry lists components in creation order, which the stable sort keeps among equals.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        return a.z > b.z;
    });
    return entries;
}

}
