#pragma once

#include "engine/core/Component.h"
#include "engine/render/LiveList.h"

#include <cstdint>

namespace Engine {

class RenderDevice;
class WorldView;

// Something the world pass draws: lower sorting orders first, then the farther (greater z), then the older.
// It is drawn while it is enabled on an active object.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    // Rises with every renderer made, so that the older of two comes first.
    [[nodiscard]] std::uint64_t CreationSequence() const { return _listing.Sequence(); }

    virtual void Render(const WorldView& view, RenderDevice& device) const = 0;

protected:
    // They keep the runtime's list of live renderers.
    void OnEnable() final { _listing.Join(*this); }
    void OnDisable() final { _listing.Leave(); }

private:
    LiveListEntry<Renderer> _listing;
};

}
