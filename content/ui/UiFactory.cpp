/*
 * Creates interface objects and sets up their components in code. Canvas makes a root object; the
 * other builders go through Element, which creates a child and applies its Placement. Button and
 * Slider are assembled from Image and Label, so a change to one of those reaches the composite
 * elements too.
 */
#include "content/ui/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Content {

Engine::GameObject& UiFactory::Canvas(const std::string& name, int sortingOrder)
{
    auto& object = Engine::GameObject::Create(name);
    object.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
    return object;
}

Engine::GameObject& UiFactory::Element(Engine::GameObject& parent, const std::string& name, const Placement& placement)
{
    // Passing the parent's transform makes the new object its child; Canvas passes none and so
    // makes a root.
    auto& object = Engine::GameObject::Create(name, &parent.GetTransform());
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.sizeDelta = placement.size;
    rect.SetAnchoredPosition(placement.position);
    return object;
}

Engine::Image& UiFactory::Image(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                                const Engine::SpriteRef& sprite, Engine::Color color)
{
    auto& image = Element(parent, name, placement).AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Engine::Text& UiFactory::Label(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                               const std::string& text, const TextLook& look)
{
    auto& label = Element(parent, name, placement).AddComponent<Engine::Text>();
    label.SetText(text);
    label.SetColor(look.color);
    label.fontSize = look.size;
    label.bold = look.bold;
    label.alignment = look.alignment;
    // Text stays out of hit testing, so a press on a button's caption reaches the button's image
    // beneath it.
    label.raycastTarget = false;
    return label;
}

LabeledButton UiFactory::Button(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                                const std::string& text, const Engine::SpriteRef& sprite, Engine::Color color,
                                const TextLook& look)
{
    auto& image = Image(parent, name, placement, sprite, color);
    // The button sits on the same object as its image, and the caption on a child stretched over
    // it.
    auto& button = image.Object().AddComponent<Engine::Button>();
    // Image has coloured only the picture; the button keeps a normal colour of its own, which has
    // to match.
    button.normalColor = color;
    Engine::Text* label = nullptr;
    // Empty text creates no caption object, and the returned label is null.
    if (!text.empty()) {
        label = &Label(image.Object(), name + " Label", Placement::Stretch(), text, look);
    }
    return {&button, &image, label};
}

SliderElements UiFactory::Slider(Engine::GameObject& parent, const std::string& name, const Placement& placement,
                              Engine::Color background, Engine::Color fill)
{
    auto& backgroundImage = Image(parent, name, placement, nullptr, background);
    // Neither part of the slider takes presses, so it works as a display, such as a progress bar,
    // and does not block what lies beneath.
    backgroundImage.raycastTarget = false;
    // The fill is a child of the background, so it follows the background's placement.
    auto& fillImage = Image(backgroundImage.Object(), name + " Fill", Placement::Stretch(), nullptr, fill);
    fillImage.raycastTarget = false;
    auto& slider = backgroundImage.Object().AddComponent<Engine::Slider>();
    slider.fill = &fillImage;
    return {&slider, &backgroundImage, &fillImage};
}

}
