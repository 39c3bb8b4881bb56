/*
 * Draws the world once per frame: the Render phase handler calls RenderFrame, which clears the
 * device and hands the main camera to Draw. Draw builds a WorldView, sorts the live renderers and
 * lets each one draw into the shared sprite batch between Begin and End. Sort goes by sorting
 * order, then depth, then age, and DrawOrder runs the same Sort on lists of its own, so both
 * agree.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// More sorting orders than this in one frame are left to a plain sort.
constexpr std::size_t MaxCountedOrders = 16;

}

WorldRenderer::WorldRenderer(Runtime& runtime)
    : _runtime(runtime),
      _renderers(LiveList<Renderer>::Of(runtime)),
      _handler(runtime.AddPhaseHandler(FramePhase::Render, [this] { RenderFrame(); }))
{
}

// The handler captures this, so it must be removed before the object goes, or the next Render
// phase would call into a destroyed pass.
WorldRenderer::~WorldRenderer() { _runtime.RemovePhaseHandler(_handler); }

WorldRenderer& WorldRenderer::Install(Runtime& runtime)
{
    // A second pass would register another Render handler, so repeated calls return the first one.
    if (auto* existing = runtime.GetService<WorldRenderer>()) {
        return *existing;
    }
    auto pass = std::make_shared<WorldRenderer>(runtime);
    // The reference is taken before the move, which leaves the local pointer empty.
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
    // The frame begins even without a camera, so the output is cleared to black instead of keeping
    // old content.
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
    Sort(*_renderers, _entries, _scratch);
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
    std::vector<Entry> scratch;
    if (Runtime::HasCurrent()) {
        Sort(*LiveList<Renderer>::Of(Runtime::Current()), entries, scratch);
    }
    std::vector<const Renderer*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries) {
        order.push_back(entry.renderer);
    }
    return order;
}

void WorldRenderer::Sort(LiveList<Renderer>& renderers, std::vector<Entry>& entries, std::vector<Entry>& scratch)
{
    entries.clear();
    renderers.ForEach([&entries](const Renderer& renderer) {
        // A broken depth must not break the ordering the sort relies on.
        const float z = renderer.GetTransform().Position().z;
        entries.push_back({&renderer, renderer.sortingOrder, std::isfinite(z) ? z : 0.0f, renderer.CreationSequence()});
    });
    // The creation sequence breaks ties, so the in-place sort keeps the older first without a stable sort's buffer.
    const auto before = [](const Entry& a, const Entry& b) {
        // Lower orders come first; within an order the larger z is drawn first, so a renderer at z
        // 2 lands over one at z 5.
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return a.sequence < b.sequence;
    };
    if (std::is_sorted(entries.begin(), entries.end(), before)) {
        return;
    }
    // The live list comes oldest first and a scene uses few sorting orders: a counting sort by order keeps
    // each order's renderers oldest first, and only an order whose depths differ needs sorting within.
    std::array<int, MaxCountedOrders> orders{};
    // While counting, starts[i + 1] holds the count of orders[i]. Counts 3 and 2 give {0, 3, 2},
    // which the running sum turns into {0, 3, 5}: group i then spans starts[i] up to starts[i +
    // 1].
    std::array<std::size_t, MaxCountedOrders + 1> starts{};
    std::size_t distinct = 0;
    for (const Entry& entry : entries) {
        const auto found = std::lower_bound(orders.begin(), orders.begin() + distinct, entry.sortingOrder);
        const auto index = static_cast<std::size_t>(found - orders.begin());
        if (index == distinct || *found != entry.sortingOrder) {
            // The entries have not been moved yet, so a seventeenth distinct order can still fall
            // back to sorting them in place.
            if (distinct == MaxCountedOrders) {
                std::sort(entries.begin(), entries.end(), before);
                return;
            }
            std::move_backward(found, orders.begin() + distinct, orders.begin() + distinct + 1);
            // The counts shift along with their orders, or they would be credited to the wrong
            // group.
            std::move_backward(starts.begin() + index + 1, starts.begin() + distinct + 1, starts.begin() + distinct + 2);
            *found = entry.sortingOrder;
            starts[index + 1] = 0;
            ++distinct;
        }
        ++starts[index + 1];
    }
    for (std::size_t order = 0; order < distinct; ++order) {
        starts[order + 1] += starts[order];
    }
    scratch.resize(entries.size());
    // The cursors advance while entries are placed; starts must stay intact for the per-group
    // check below.
    std::array<std::size_t, MaxCountedOrders> cursors{};
    std::copy(starts.begin(), starts.begin() + distinct, cursors.begin());
    for (const Entry& entry : entries) {
        const auto found = std::lower_bound(orders.begin(), orders.begin() + distinct, entry.sortingOrder);
        scratch[cursors[static_cast<std::size_t>(found - orders.begin())]++] = entry;
    }
    entries.swap(scratch);
    for (std::size_t order = 0; order < distinct; ++order) {
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(starts[order]);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(starts[order + 1]);
        if (!std::is_sorted(first, last, before)) {
            std::sort(first, last, before);
        }
    }
}

}
