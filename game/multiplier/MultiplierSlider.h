#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Multiplier {

// The end panel's bar of five multipliers with a highlighter sweeping across them, the delayed
// ad-skip button and the skip-cycle images. A claim takes the cell under the bar when the player tapped.
class MultiplierSlider : public Engine::Component {
public:
    static constexpr std::array<float, 5> MultiplierTable{1.5f, 2.0f, 3.0f, 2.0f, 1.5f};
    static constexpr double AdSkipButtonDelay = 3.0;
    static constexpr int AdSkipCycle = 3;

    [[nodiscard]] static MultiplierSlider* Instance() { return _instance.Get(); }

    Engine::Handle<Engine::RectTransform> highlighter;
    // Left to right, one per table entry; each carries an image.
    std::vector<Engine::Handle<Engine::RectTransform>> multiplierCells;
    // 0: an open slot, 1: a used one.
    std::vector<Engine::SpriteRef> skipSprites;
    Engine::SpriteRef highlightedSprite;
    Engine::SpriteRef unhighlightedSprite;
    Engine::Handle<Engine::Image> firstSkipImage;
    Engine::Handle<Engine::Image> secondSkipImage;
    Engine::Handle<Engine::Button> claimButton;
    Engine::Handle<Engine::Button> adSkipButton;
    Engine::Handle<Engine::Text> claimCoinAmountText;
    float moveDuration = 0.5f;

    // The gold to credit after a claim.
    double goldEarned = 0.0;
    // The position in the skip cycle, 0, 1 or 2.
    int adSkipCount = 0;

    [[nodiscard]] static float GetMultiplierValue(int index);
    // The running level's gold times the multiplier.
    [[nodiscard]] static double CalculateGoldEarned(float multiplier);

    // The player tapped claim: the bar stops on the cell it has reached and keeps it for the claim.
    void HoldForClaim();
    // No reward came for the held claim: the bar sweeps on from where it stopped.
    void ResumeAfterNoReward();
    // Stops the bar and fixes goldEarned by the held cell, or by the cell reached when nothing is held.
    void ClaimMultiplier();
    void IncrementAdSkipCount();

    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    // The cell a claim takes: the held one, else the last one the sweep reached.
    [[nodiscard]] int ClaimedIndex() const { return _heldIndex.value_or(_claimedIndex); }
    [[nodiscard]] int ReachedIndex() const { return _claimedIndex; }
    [[nodiscard]] std::int64_t ShownAmount() const { return _coinEarnedCurrentLevelMultiplied; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetCells();
    void SetTransparency(int index, float alpha);
    void SetSkipImages();
    void StopSweep();
    void StartSweep();
    void ShowClaimAmount(int index);
    [[nodiscard]] Engine::Image* CellImage(int index) const;
    [[nodiscard]] Engine::RectTransform* Cell(int index) const;
    Engine::Routine DelayedStart();
    Engine::Routine MoveHighlighter();
    Engine::Routine ShowDelayedAdSkipButton();

    static inline Engine::Handle<MultiplierSlider> _instance;

    std::int64_t _coinEarnedCurrentLevel = 0;
    std::int64_t _coinEarnedCurrentLevelMultiplied = 0;
    int _currentIndex = 0;
    int _claimedIndex = 0;
    std::optional<int> _heldIndex;
    bool _movingRight = true;
    bool _isMoving = true;
    Engine::Sequence _moveSequence;
    Engine::RoutineId _moveRoutine = 0;
};

}
