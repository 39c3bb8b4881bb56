#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}

namespace Tutorial {

class TutorialManager;

// The dimming overlay with a cutout over the control of the current step; a tap on the cutout reports
// the step's trigger. It sits on the cutout, so showing a highlight shows it again.
class Highlighter : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr float UpgradePanelMargin = 20.0f;

    Engine::Handle<Engine::GameObject> backgroundPanel;
    Engine::Handle<Engine::Image> cutoutPanel;

    // Fits the cutout over the object (or, for the upgrade panel, over its first two cards) and
    // remembers the trigger a tap reports.
    void HighlightObject(Engine::GameObject* obj, const std::string& eventTrigger, bool isUpgradePanel);
    void DisableHighlight();
    [[nodiscard]] const std::string& CurrentEventTrigger() const { return _currentEventTrigger; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    void HighlightSingleObject(const Engine::RectTransform& target);
    void HighlightUpgradeItems(const Engine::RectTransform& content);

    Engine::Handle<Engine::RectTransform> _cutoutRectTransform;
    std::string _currentEventTrigger;
    Engine::Handle<TutorialManager> _tutorialManager;
};

}
