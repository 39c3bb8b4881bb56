/*
 * Sweeps a highlighter back and forth over the multiplier cells and works out the reward for the
 * cell it is on. Enabling resets the cells and starts the sweep at the end of the frame; each step
 * of MoveHighlighter then tweens to the next cell and updates the claim label halfway.
 * HoldForClaim and ClaimMultiplier both stop the sweep before using the index, and
 * ResumeAfterNoReward sets it going again. _currentIndex is the cell a step starts from, while
 * _claimedIndex is the one whose amount is shown.
 */
#include "game/multiplier/MultiplierSlider.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Utils.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"

namespace Multiplier {
namespace {

// The coin drawn after the amount, from the label's own sprites.
constexpr const char* InlineCoin = "<sprite=0>";

void SetShown(const Engine::Handle<Engine::Button>& button, bool shown)
{
    if (Engine::Button* target = button.Get()) {
        target->Object().SetActive(shown);
    }
}

}

float MultiplierSlider::GetMultiplierValue(int index)
{
    // An index outside the table gives 0, and so a reward of 0.
    return index >= 0 && index < static_cast<int>(MultiplierTable.size()) ? MultiplierTable[static_cast<std::size_t>(index)] : 0.0f;
}

double MultiplierSlider::CalculateGoldEarned(float multiplier)
{
    const Managers::GameManager* game = Managers::GameManager::Instance();
    return game != nullptr ? game->EachLevelCurrency() * static_cast<double>(multiplier) : 0.0;
}

void MultiplierSlider::Awake()
{
    // A second slider removes its whole object and leaves the first one registered.
    if (_instance.Get() != nullptr && _instance.Get() != this) {
        Engine::Destroy(&Object());
        return;
    }
    _instance = this;
}

void MultiplierSlider::OnEnable()
{
    const Managers::GameManager* game = Managers::GameManager::Instance();
    _coinEarnedCurrentLevel = game != nullptr ? static_cast<std::int64_t>(game->EachLevelCurrency()) : 0;
    _heldIndex.reset();
    SetShown(adSkipButton, false);
    // DelayedStart waits for the end of the frame, so ResetCells below has finished before the
    // first step changes a cell.
    StartRoutine(DelayedStart());
    ResetCells();
    adSkipCount = Managers::SaveManager::LoadAdSkipCount();
    SetSkipImages();
    StartRoutine(ShowDelayedAdSkipButton());
}

void MultiplierSlider::OnDisable()
{
    // The bar's tween was given the bar as its target, so it can be killed through it.
    if (Engine::RectTransform* bar = highlighter.Get()) {
        Engine::Tweens::Kill(*bar);
    }
    if (Engine::Button* claim = claimButton.Get()) {
        Engine::Tweens::Kill(claim->GetTransform());
    }
}

Engine::Routine MultiplierSlider::DelayedStart()
{
    co_await Engine::EndOfFrame();
    _currentIndex = 0;
    Engine::RectTransform* bar = highlighter.Get();
    Engine::RectTransform* first = Cell(0);
    if (bar != nullptr && first != nullptr) {
        bar->SetPosition(first->Position());
    }
    StartSweep();
}

void MultiplierSlider::StartSweep()
{
    _isMoving = true;
    // A loop still running is stopped first, or two of them would pull the same bar.
    StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(MoveHighlighter());
}

void MultiplierSlider::StopSweep()
{
    _isMoving = false;
    StopRoutine(_moveRoutine);
    _moveRoutine = 0;
    // Stopping the routine ends only the loop; the step already under way belongs to the sequence
    // and has to be killed as well.
    _moveSequence.Kill();
}

Engine::Routine MultiplierSlider::MoveHighlighter()
{
    const int count = static_cast<int>(multiplierCells.size());
    // With a single cell there is no neighbour on either side, so the bar stays put.
    while (_isMoving && count > 1) {
        const int from = _currentIndex;
        int target = _movingRight ? from + 1 : from - 1;
        // At an end the sweep turns round. With five cells, moving right from 4 gives 5, which is
        // outside, so the target becomes 3. The target is worked out before the flag flips, as it
        // depends on the old direction.
        if (target < 0 || target >= count) {
            target = _movingRight ? from - 1 : from + 1;
            _movingRight = !_movingRight;
        }
        Engine::RectTransform* bar = highlighter.Get();
        Engine::RectTransform* leaving = Cell(from);
        Engine::RectTransform* reached = Cell(target);
        if (bar == nullptr || leaving == nullptr || reached == nullptr) {
            co_return;
        }
        // With a moveDuration of 0.4, the cell being left shrinks from 0 to 0.2 and the reached
        // one grows from 0.2 to 0.4, while the bar travels for the whole 0.4.
        const float half = moveDuration / 2.0f;
        Engine::Handle<Engine::RectTransform> barHandle(bar);
        const Engine::Vector3 end = reached->Position();
        _moveSequence = Engine::Tweens::CreateSequence();
        _moveSequence.Insert(0.0f, Engine::Tweens::Scale(leaving->GetTransform(), 1.0f, half));
        // From the midpoint on, a claim counts for the target cell, even though the bar has not
        // arrived yet.
        _moveSequence.InsertCallback(half, [this, from, target] {
            if (Engine::Image* image = CellImage(from)) {
                image->SetSprite(unhighlightedSprite);
            }
            _claimedIndex = target;
            ShowClaimAmount(target);
            SetTransparency(from, 0.0f);
        });
        // The tween's functions hold a handle and not the raw pointer, so a bar destroyed in
        // mid-move is noticed and skipped.
        _moveSequence.Insert(0.0f, Engine::Tweens::To(
                                       [barHandle] { return barHandle.Get() != nullptr ? barHandle.Get()->Position() : Engine::Vector3{}; },
                                       [barHandle](Engine::Vector3 position) {
                                           if (Engine::RectTransform* target = barHandle.Get()) {
                                               target->SetPosition(position);
                                           }
                                       },
                                       end, moveDuration)
                                       .SetTarget(*bar)
                                       .SetEase(Engine::Ease::InOutQuad));
        _moveSequence.InsertCallback(half, [this, target] {
            if (Engine::Image* image = CellImage(target)) {
                image->SetSprite(highlightedSprite);
            }
            if (Engine::RectTransform* cell = Cell(target)) {
                // Later siblings are drawn on top, so the enlarged cell covers its neighbours.
                // Indices come from multiplierCells, so the new sibling order doesn't disturb
                // them.
                cell->GetTransform().SetAsLastSibling();
            }
            SetTransparency(target, 1.0f);
        });
        _moveSequence.Insert(half, Engine::Tweens::Scale(reached->GetTransform(), 1.3f, half));
        _moveSequence.SetTarget(*this);
        co_await _moveSequence.AwaitCompletion();
        // Moves on only once the step is complete. A step that was cut short is therefore repeated
        // from the cell it was leaving.
        _currentIndex = target;
    }
}

void MultiplierSlider::ShowClaimAmount(int index)
{
    // The cast drops the fraction: 125 coins at 1.5 make 187.5 and show as 187.
    _coinEarnedCurrentLevelMultiplied =
        static_cast<std::int64_t>(GetMultiplierValue(index) * static_cast<float>(_coinEarnedCurrentLevel));
    if (Engine::Text* label = claimCoinAmountText.Get()) {
        label->SetText(Core::Utils::FormatCurrency(_coinEarnedCurrentLevelMultiplied) + " " + InlineCoin);
    }
}

void MultiplierSlider::HoldForClaim()
{
    StopSweep();
    // Copied after the stop, so the held cell is the last one the label showed.
    _heldIndex = _claimedIndex;
}

void MultiplierSlider::ResumeAfterNoReward()
{
    // Does nothing while the sweep is running or when no cell has been held since the slider was
    // enabled.
    if (_isMoving || !_heldIndex) {
        return;
    }
    StartSweep();
}

void MultiplierSlider::ClaimMultiplier()
{
    StopSweep();
    // Only the amount is recorded here; no currency is added.
    goldEarned = CalculateGoldEarned(GetMultiplierValue(ClaimedIndex()));
    if (Engine::Button* claim = claimButton.Get()) {
        Engine::Tweens::PunchScale(claim->GetTransform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1.0f);
    }
}

void MultiplierSlider::IncrementAdSkipCount()
{
    // Counts from 0 to AdSkipCycle - 1 and wraps: a cycle of 3 gives 0, 1, 2 and 0 again.
    adSkipCount = adSkipCount + 1 > AdSkipCycle - 1 ? 0 : adSkipCount + 1;
    Managers::SaveManager::SaveAdSkipCount(adSkipCount);
}

void MultiplierSlider::ResetCells()
{
    for (int index = 0; index < static_cast<int>(multiplierCells.size()); ++index) {
        if (Engine::Image* image = CellImage(index)) {
            image->SetSprite(unhighlightedSprite);
        }
        if (Engine::RectTransform* cell = Cell(index)) {
            cell->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        SetTransparency(index, 0.0f);
    }
}

void MultiplierSlider::SetTransparency(int index, float alpha)
{
    // The cells between carry their own look and stay as they are.
    if (index % 2 != 0) {
        return;
    }
    if (Engine::Image* image = CellImage(index)) {
        Engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void MultiplierSlider::SetSkipImages()
{
    // The images fill up with the count: at 0 both show sprite 0, at 1 the first shows sprite 1,
    // at 2 both do. Any other count leaves them as they are.
    if (skipSprites.size() < 2 || adSkipCount < 0 || adSkipCount > 2) {
        return;
    }
    Engine::Image* first = firstSkipImage.Get();
    Engine::Image* second = secondSkipImage.Get();
    if (first != nullptr) {
        first->SetSprite(skipSprites[adSkipCount >= 1 ? 1 : 0]);
    }
    if (second != nullptr) {
        second->SetSprite(skipSprites[adSkipCount >= 2 ? 1 : 0]);
    }
}

Engine::Routine MultiplierSlider::ShowDelayedAdSkipButton()
{
    co_await Engine::WaitForSecondsRealtime(AdSkipButtonDelay);
    SetShown(adSkipButton, true);
}

// Returns null both for an index out of range and for a cell that no longer exists, so callers
// need a single check.
Engine::RectTransform* MultiplierSlider::Cell(int index) const
{
    return index >= 0 && index < static_cast<int>(multiplierCells.size()) ? multiplierCells[static_cast<std::size_t>(index)].Get() : nullptr;
}

Engine::Image* MultiplierSlider::CellImage(int index) const
{
    Engine::RectTransform* cell = Cell(index);
    return cell != nullptr ? cell->GetComponent<Engine::Image>() : nullptr;
}

}
