#pragma once

#include "engine/core/Component.h"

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

    virtual void Render(const WorldView& view, RenderDevice& device) const = 0;
};

}
