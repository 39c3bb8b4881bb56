/*
 * Keeps renderers sorted by creation sequence, so Add and Remove can find a place by binary
 * search. Remove only nulls the pointer and leaves the sequence behind, which keeps the search
 * valid until CloseGaps compacts the list at the next walk.
 */
#include "engine/render/RendererList.h"

#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Entries>
auto Find(Entries& entries, std::uint64_t sequence)
{
    return std::lower_bound(entries.begin(), entries.end(), sequence,
                            [](const auto& entry, std::uint64_t value) { return entry.sequence < value; });
}

}

std::shared_ptr<RendererList> RendererList::Of(Runtime& runtime)
{
    if (RendererList* existing = runtime.GetService<RendererList>()) {
        return existing->shared_from_this();
    }
    auto list = std::make_shared<RendererList>();
    runtime.SetService<RendererList>(list);
    return list;
}

void RendererList::Add(const Renderer& renderer)
{
    const std::uint64_t sequence = renderer.CreationSequence();
    // The newest renderer is the usual case: it goes at the end.
    if (_entries.empty() || _entries.back().sequence < sequence) {
        _entries.push_back({sequence, &renderer});
        return;
    }
    const auto found = Find(_entries, sequence);
    // A renderer enabled again before a walk refills its own gap; one already listed is left
    // alone, so it is never listed twice.
    if (found != _entries.end() && found->sequence == sequence) {
        if (found->renderer == nullptr) {
            found->renderer = &renderer;
            --_gaps;
        }
        return;
    }
    // Its gap was already closed: sequence 3 returns between 2 and 5.
    _entries.insert(found, {sequence, &renderer});
}

void RendererList::Remove(const Renderer& renderer)
{
    const auto found = Find(_entries, renderer.CreationSequence());
    if (found != _entries.end() && found->renderer == &renderer) {
        found->renderer = nullptr;
        ++_gaps;
    }
}

void RendererList::CloseGaps()
{
    if (_gaps == 0) {
        return;
    }
    // Erasing keeps the order of the rest, on which Find depends.
    std::erase_if(_entries, [](const Entry& entry) { return entry.renderer == nullptr; });
    _gaps = 0;
}

}
