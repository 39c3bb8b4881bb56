/*
 * Declares the helpers that build interface elements in code, with the small value types that go
 * in and out of them. A caller describes position with a Placement and text with a TextLook, and
 * gets back references or plain pointers to the new components. Those pointers do not own
 * anything: they are good only as long as the objects that carry the components.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {
// Pointers and references need no more than these declarations; code that uses a component's
// members includes that component's header itself.
class Button;
class Image;
class Slider;
}

namespace Content {

// Where an element sits in its parent: anchors (0..1 of the parent), the offset of its pivot from
// the anchor point and its size, both in reference pixels (1440 × 2960 for the whole screen).
struct Placement {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 position{};
    Engine::Vector2 size{100.0f, 100.0f};

    // Anchors on opposite corners of the parent, with no offset and no extra size, for an element
    // that covers its whole parent.
    static Placement Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {0.0f, 0.0f}}; }
    // Both anchors fall on one point, so size is the element's own size: At({0.5, 0}, {0, 340},
    // {600, 200}) is 600 by 200, placed 340 above the middle of the bottom edge.
    static Placement At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size)
    {
        return {anchor, anchor, position, size};
    }
};

struct TextLook {
    float size = 64.0f;
    Engine::Color color = Engine::Color::White();
    bool bold = true;
    Engine::TextAlignment alignment = Engine::TextAlignment::Center;
};

// The button and image share one object. The label is null when the button was built with empty
// text, so check it before use.
struct LabeledButton {
    Engine::Button* button;
    Engine::Image* image;
    Engine::Text* label;
};

// The slider and background share one object; the fill is on a child of it.
struct SliderElements {
    Engine::Slider* slider;
    Engine::Image* background;
    Engine::Image* fill;
};

// Builds interface elements for the scenes' content.
class UiFactory {
public:
    [[nodiscard]] static Engine::GameObject& Canvas(const std::string& name, int sortingOrder);
    [[nodiscard]] static Engine::GameObject& Element(Engine::GameObject& parent, const std::string& name, const Placement& placement);
    static Engine::Image& Image(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                                const Engine::SpriteRef& sprite, Engine::Color color = Engine::Color::White());
    static Engine::Text& Label(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                               const std::string& text, const TextLook& look = {});
    static LabeledButton Button(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                                const std::string& text, const Engine::SpriteRef& sprite,
                                Engine::Color color = Engine::Color::White(), const TextLook& look = {});
    static SliderElements Slider(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                              Engine::Color background, Engine::Color fill);
};

}
