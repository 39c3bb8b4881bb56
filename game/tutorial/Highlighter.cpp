/*
 * Fits a cutout rectangle over a control, or over two upgrade cards together, and forwards taps on
 * it to the tutorial manager. HighlightObject chooses the fitting method, shows the cutout and
 * stores the trigger; OnPointerClick reports that trigger until DisableHighlight clears it.
 * DisableHighlight also hides the background panel, which HighlightObject does not show again, so
 * that is left to the caller.
 */
#include "game/tutorial/Highlighter.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

namespace Tutorial {
namespace {

float ScaleOf(const Engine::RectTransform& rect)
{
    const Engine::Canvas* canvas = rect.GetCanvas();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // Callers divide by this, so a zero or negative factor becomes 1.
    return scale > 0.0f ? scale : 1.0f;
}

}

void Highlighter::Awake()
{
    _cutoutRectTransform = GetComponent<Engine::RectTransform>();
    _tutorialManager = TutorialManager::Instance();
}

void Highlighter::HighlightObject(Engine::GameObject* obj, const std::string& eventTrigger, bool isUpgradePanel)
{
    if (obj == nullptr) {
        DisableHighlight();
        return;
    }
    const auto* target = obj->GetComponent<Engine::RectTransform>();
    if (target == nullptr) {
        Engine::Log::Warning("Highlighted object does not have a RectTransform component.");
        DisableHighlight();
        return;
    }
    if (isUpgradePanel) {
        HighlightUpgradeItems(*target);
    } else {
        HighlightSingleObject(*target);
    }
    if (Engine::Image* cutout = cutoutPanel.Get()) {
        cutout->Object().SetActive(true);
    }
    // Stored last, since the early returns above go through DisableHighlight, which clears it. It
    // is stored even if the fitting returned early, so a tap still reports this step.
    _currentEventTrigger = eventTrigger;
}

void Highlighter::DisableHighlight()
{
    if (Engine::GameObject* panel = backgroundPanel.Get()) {
        panel->SetActive(false);
    }
    if (Engine::Image* cutout = cutoutPanel.Get()) {
        cutout->Object().SetActive(false);
    }
    // An empty trigger is what makes OnPointerClick ignore taps.
    _currentEventTrigger.clear();
}

void Highlighter::HighlightSingleObject(const Engine::RectTransform& target)
{
    Engine::RectTransform* cutout = _cutoutRectTransform.Get();
    if (cutout == nullptr) {
        return;
    }
    const auto corners = target.WorldCorners();
    const float scale = ScaleOf(*cutout);
    cutout->SetPosition(target.Position());
    // Corners 0 and 2 are opposite ones, so their difference is the size in world units. Dividing
    // by the canvas scale turns it into the cutout's own units: a width of 301.6 at scale 2 rounds
    // to 302 and becomes 151.
    cutout->sizeDelta = {std::round(corners[2].x - corners[0].x) / scale, std::round(corners[2].y - corners[0].y) / scale};
}

void Highlighter::HighlightUpgradeItems(const Engine::RectTransform& content)
{
    const auto& cards = content.Object().Children();
    std::vector<const Engine::RectTransform*> firstTwo;
    for (const auto& card : cards) {
        // A card waiting for destruction is still among the children and would otherwise be
        // counted as one of the two.
        if (card->IsDestroyRequested()) {
            continue;
        }
        // A card without a RectTransform is kept as null, so it is reported below rather than
        // replaced by the next card.
        firstTwo.push_back(card->GetComponent<Engine::RectTransform>());
        if (firstTwo.size() == 2) {
            break;
        }
    }
    if (firstTwo.size() < 2) {
        Engine::Log::Warning("Not enough items in the upgrade panel to highlight.");
        return;
    }
    if (firstTwo[0] == nullptr || firstTwo[1] == nullptr) {
        Engine::Log::Warning("Upgrade items do not have RectTransform components.");
        return;
    }
    Engine::RectTransform* cutout = _cutoutRectTransform.Get();
    const Engine::GameObject* parentObject = cutout != nullptr ? cutout->Object().Parent() : nullptr;
    const auto* parent = parentObject != nullptr ? parentObject->GetComponent<Engine::RectTransform>() : nullptr;
    if (parent == nullptr) {
        return;
    }
    // Starting from a real corner keeps the world origin out of the bounding box.
    Engine::Vector2 low{firstTwo[0]->WorldCorners()[0]};
    Engine::Vector2 high{low};
    for (const Engine::RectTransform* card : firstTwo) {
        for (const Engine::Vector2 corner : card->WorldCorners()) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    // The box is converted to the parent's local space, because the cutout's local position is set
    // in it.
    Engine::Vector2 lowLocal;
    Engine::Vector2 highLocal;
    if (!parent->ScreenPointToLocalPoint(low, lowLocal) || !parent->ScreenPointToLocalPoint(high, highLocal)) {
        return;
    }
    // The margin is added once to each dimension: local x from -100 to 300 gives a width of 400 +
    // 20 = 420, centred on x = 100.
    cutout->sizeDelta = {highLocal.x - lowLocal.x + UpgradePanelMargin, highLocal.y - lowLocal.y + UpgradePanelMargin};
    cutout->GetTransform().SetLocalPosition({(lowLocal.x + highLocal.x) * 0.5f, (lowLocal.y + highLocal.y) * 0.5f, 0.0f});
}

void Highlighter::OnPointerClick(const Engine::PointerEvent&)
{
    if (_currentEventTrigger.empty()) {
        return;
    }
    if (TutorialManager* tutorial = _tutorialManager.Get()) {
        tutorial->OnHighlightedObjectClicked(_currentEventTrigger);
    }
}

}
