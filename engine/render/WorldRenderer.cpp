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
      _renderers(LiveList<Renderer>::Of(runtime)),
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
    Sort(*_renderers, _entries);
    _batch.Begin(device);
    for (const Entry& entry : _entries) {
        entry.renderer->Render(*view, _batch);
    }
    _batch.End();
    // No renderer pointer outlives the frame.
    _entries.clear();
}

std::vector<const Renderer*> WorldRenderer::DrawOrder()
{
    std::vector<Entry> entries;
    if (Runtime::HasCurrent()) {
        Sort(*LiveList<Renderer>::Of(Runtime::Current()), entries);
    }
    std::vector<const Renderer*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries) {
        order.push_back(entry.renderer);
    }
    return order;
}

void WorldRenderer::Sort(LiveList<Renderer>& renderers, std::vector<Entry>& entries)
{
    entries.clear();
    renderers.ForEach([&entries](const Renderer& renderer) {
        // A broken depth must not break the ordering the sort relies on.
        const float z = renderer.GetTransform().Position().z;
        entries.push_back({&renderer, renderer.sortingOrder, std::isfinite(z) ? z : 0.0f, renderer.CreationSequence()});
    });
    // The creation sequence breaks ties, so the in-place sort keeps the older first without a stable sort's buffer.
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return a.sequence < b.sequence;
    };
    if (!std::is_sorted(entries.begin(), entries.end(), before)) {
        std::sort(entries.begin(), entries.end(), before);
    }
}

}
