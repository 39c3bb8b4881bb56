/*
 * Shared ground for the UI tests: UiFixture sets up a runtime, a headless device and a fixed
 * screen size, and offers helpers that build canvases, rects and images. A test builds its
 * hierarchy, calls Frame and reads the device's records. RecordingHandler stands in for a control
 * and notes which pointer events reach it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/headless/HeadlessRenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace UiTests {

// A runtime with a headless render device and a reference-sized screen (canvas scale 1), restored after.
class UiFixture : public ::testing::Test {
public:
    // The old screen size is read in the initialiser list, before the body overwrites it.
    UiFixture() : _savedWidth(Engine::Screen::Width()), _savedHeight(Engine::Screen::Height())
    {
        Engine::Screen::SetSize(1440, 2960);
        Engine::Input::Reset();
        // The runtime and the fixture share the device, so tests can inspect what the runtime
        // drew.
        runtime.SetService<Engine::RenderDevice>(device);
    }
    // Screen size and input outlive a single test, so both are put back for whatever test runs
    // next.
    ~UiFixture() override
    {
        Engine::Input::Reset();
        Engine::Screen::SetSize(_savedWidth, _savedHeight);
    }

    Engine::Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        auto& canvas = Engine::GameObject::Create(name).AddComponent<Engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // A centre-anchored rectangle of the given size with its pivot at the given offset from the parent's centre.
    static Engine::RectTransform& MakeRect(const std::string& name, Engine::GameObject& parent, Engine::Vector2 size,
                                           Engine::Vector2 position = {})
    {
        // The new object becomes the last child of its parent, so the order of calls is also the
        // order of drawing among siblings.
        auto& rect = Engine::GameObject::Create(name, &parent.GetTransform()).AddComponent<Engine::RectTransform>();
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static Engine::Image& MakeImage(const std::string& name, Engine::GameObject& parent, Engine::Vector2 size,
                                    Engine::Vector2 position = {})
    {
        return MakeRect(name, parent, size, position).Object().AddComponent<Engine::Image>();
    }

    // One frame with a fresh draw list.
    void Frame()
    {
        // Must come before the step, or the draws of the previous frame would still be in the
        // list.
        device->BeginFrame(Engine::Color::Black());
        runtime.Step();
    }

    // An event system has to exist by the time this is called, since the pointer is dereferenced
    // unchecked.
    [[nodiscard]] static Engine::EventSystem& Events() { return *Engine::EventSystem::Current(); }

    Engine::Runtime runtime;
    // Has the same size as the screen set in the constructor, so one canvas unit is one device
    // pixel.
    std::shared_ptr<Engine::HeadlessRenderDevice> device =
        std::make_shared<Engine::HeadlessRenderDevice>(Engine::Vector2{1440.0f, 2960.0f});

private:
    int _savedWidth;
    int _savedHeight;
};

// Records the pointer events it gets, by kind, into a shared log.
class RecordingHandler : public Engine::Component, public Engine::PointerHandler {
public:
    // Not owned: the log has to outlive the handler. Several handlers may share one, which then
    // shows the order of events across objects; with null nothing is recorded.
    std::vector<std::string>* log = nullptr;
    // These flags are the answers to HandlesPointerDown and HandlesClick, so a test can let a
    // handler decline presses or clicks.
    bool takesPresses = true;
    bool takesClicks = true;

    void OnPointerDown(const Engine::PointerEvent&) override { Write("down"); }
    void OnDrag(const Engine::PointerEvent&) override { Write("drag"); }
    void OnPointerUp(const Engine::PointerEvent&) override { Write("up"); }
    void OnPointerClick(const Engine::PointerEvent&) override { Write("click"); }
    [[nodiscard]] bool HandlesPointerDown() const override { return takesPresses; }
    [[nodiscard]] bool HandlesClick() const override { return takesClicks; }

private:
    // An entry joins the object's name and the kind, such as "Button:down" for an object named
    // Button.
    void Write(const std::string& kind)
    {
        if (log != nullptr) {
            log->push_back(Object().Name() + ":" + kind);
        }
    }
};

}
