#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Renderer;
class Runtime;

// The live renderers of a runtime in creation order, kept as they are enabled, disabled and destroyed so that
// the world pass never searches for them. A renderer that stops being live leaves a gap, closed by the next walk.
class RendererList : public std::enable_shared_from_this<RendererList> {
public:
    // The runtime's list, made on first use.
    [[nodiscard]] static std::shared_ptr<RendererList> Of(Runtime& runtime);

    void Add(const Renderer& renderer);
    void Remove(const Renderer& renderer);
    [[nodiscard]] std::size_t Count() const { return _entries.size() - _gaps; }

    template <class Visit>
    void ForEach(Visit&& visit)
    {
        CloseGaps();
        for (const Entry& entry : _entries) {
            visit(*entry.renderer);
        }
    }

private:
    struct Entry {
        std::uint64_t sequence;
        const Renderer* renderer;
    };

    void CloseGaps();

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
};

}
