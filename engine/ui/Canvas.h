#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/LiveList.h"
#include "engine/ui/RectPlacement.h"

#include <cstdint>

#include <optional>

namespace Engine {

class GameObject;

// The root of an interface tree, drawn over the world and covering the whole screen. Its size in
// canvas units follows the screen scaled from the reference resolution: the scale factor blends the
// width ratio and the height ratio logarithmically by matchWidthOrHeight (0 follows the width, 1 the
// height, 0.5 the geometric mean of both). Canvases draw in sortingOrder, ties in creation order; a
// canvas placed inside another canvas's tree is a root of its own.
class Canvas : public Component {
public:
    static constexpr Vector2 DefaultReferenceResolution{1440.0f, 2960.0f};

    int sortingOrder = 0;
    Vector2 referenceResolution = DefaultReferenceResolution;
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit; 1 while the screen or the reference has no area.
    [[nodiscard]] float ScaleFactor() const;
    // The canvas in canvas units; the reference resolution while the screen has no area.
    [[nodiscard]] Vector2 Size() const;
    // Nothing while the screen has no area.
    [[nodiscard]] std::optional<RectPlacement> RootPlacement() const;
    // Keeps the object's transform at the screen placement (pivot position in pixels, scale factor), so
    // code that reads the canvas's transform sees the scale.
    void SyncTransform();

    // The nearest canvas on the object or above it.
    [[nodiscard]] static Canvas* Of(const GameObject& object);
    // Rises with every canvas made, so that the older of two comes first.
    [[nodiscard]] std::uint64_t CreationSequence() const { return _listing.Sequence(); }

protected:
    void Awake() override;
    // They keep the runtime's list of live canvases.
    void OnEnable() final { _listing.Join(*this); }
    void OnDisable() final { _listing.Leave(); }

private:
    LiveListEntry<Canvas> _listing;
};

}
