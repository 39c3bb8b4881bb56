/*
 * Drives the battle manager on the objects of the main scene and checks how units are placed,
 * deleted, counted against the capacity and sent into battle. Some tests call it directly with
 * world points; others simulate a finger, which goes through the camera and the input system while
 * the world steps. A unit type has to be selected before anything can be placed. A second fixture
 * turns the tutorial on, where a start with free capacity is first refused with a warning.
 */
#include "tests/game/managers/MainSceneTest.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/characters/Unit.h"
#include "game/core/references/PrefabReferences.h"
#include "game/managers/BattleManager.h"
#include "game/managers/SaveManager.h"
#include "game/tutorial/TutorialManager.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace GameTests {
namespace {

using Managers::BattleManager;

class BattleManagerTest : public MainSceneTest {
protected:
    void SetUp() override
    {
        MainSceneTest::SetUp();
        // Touches place units only in the set-up states, so each test begins in one. The counter
        // texts expected below, such as 9 and 3, rest on the capacity of 10.
        Game().ChangeGameState(Managers::GameManager::GameState::Setup);
        Battle().InitializeUnitCapacitySlider(10);
    }

    // The input state is static and outlives the fixture; without the reset, a finger still held
    // at the end of one test would reach the next.
    void TearDown() override { Engine::Input::Reset(); }

    [[nodiscard]] static BattleManager& Battle() { return *BattleManager::Instance(); }
    [[nodiscard]] static const Core::PrefabReferences& Prefabs() { return *Core::PrefabReferences::Instance(); }

    // The button is the one that gets the selection tint, the prefab is the template that
    // PlaceUnit copies from.
    static void SelectPawn() { Battle().SelectUnit(*Objects().pawnButton, Prefabs().pawnPrefab); }
    static void SelectCatapult() { Battle().SelectUnit(*Objects().catapultButton, Prefabs().catapultPrefab); }

    // Lets a test name a world point and still send a touch, whatever the position and size of the
    // camera.
    [[nodiscard]] static Engine::Vector2 ScreenOf(Engine::Vector3 world) { return Objects().mainCamera->WorldToScreenPoint(world); }

    // A finger held at the world point for the given frames.
    void Hold(Engine::Vector3 point, int frames)
    {
        Engine::Input::TouchDown(0, ScreenOf(point));
        world.Step(frames);
        Engine::Input::TouchUp(0, ScreenOf(point));
        // One more frame, so that the release is handled before the test looks at the result.
        world.Step();
    }

    [[nodiscard]] static std::string CounterText() { return Objects().unitCapacityText->GetText(); }
};

TEST_F(BattleManagerTest, PlacementLimitsAreInclusiveAndNothingBeyondThem)
{
    struct Case {
        const char* name;
        Engine::Vector3 position;
        bool placeable;
    };
    // Small against the field but far above the rounding of a float near 3, so the shifted
    // positions really differ from the limits.
    const float beyond = 1e-4f;
    // The field reaches up to y = -0.5 and from x = -3 to x = 3, with the limits themselves
    // included.
    const Case cases[] = {
        {"on the line", {0.0f, -0.5f, 0.0f}, true},
        {"just above the line", {0.0f, -0.5f + beyond, 0.0f}, false},
        {"left edge", {-3.0f, -2.0f, 0.0f}, true},
        {"just beyond the left edge", {-3.0f - beyond, -2.0f, 0.0f}, false},
        {"right edge", {3.0f, -2.0f, 0.0f}, true},
        {"just beyond the right edge", {3.0f + beyond, -2.0f, 0.0f}, false},
        {"far below, no lower limit", {0.0f, -40.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Battle().IsPlaceable(c.position), c.placeable) << c.name;
    }
}

TEST_F(BattleManagerTest, ANewUnitKeepsTheSpacingFromEveryPlacedUnit)
{
    SelectPawn();
    // The only unit on the field, so each refusal below comes from the distance to it.
    Battle().PlaceUnit({0.0f, -2.0f, 0.0f});
    struct Case {
        const char* name;
        Engine::Vector3 position;
        bool placeable;
    };
    // The spacing is 0.5, and exactly 0.5 is still allowed. The diagonal case is 0.3 away on both
    // axes, a distance of about 0.42, and is refused.
    const Case cases[] = {
        {"same spot", {0.0f, -2.0f, 0.0f}, false},
        {"just inside the spacing", {0.0f, -2.0f - 0.4999f, 0.0f}, false},
        {"at exactly the spacing", {0.5f, -2.0f, 0.0f}, true},
        {"diagonal inside", {0.3f, -2.3f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Battle().IsPlaceable(c.position), c.placeable) << c.name;
    }
}

TEST_F(BattleManagerTest, AFingerHeldStillPlacesOneDisabledPlayerUnitAndTheCounterShowsWhatIsLeft)
{
    SelectPawn();
    // Only the first of the five frames can place a pawn: from then on the same point lies at
    // distance 0 from that pawn, inside the spacing.
    Hold({1.0f, -2.0f, 0.0f}, 5);
    ASSERT_EQ(Battle().playerUnits.size(), 1u);
    Characters::Unit* unit = Battle().playerUnits.front();
    EXPECT_TRUE(unit->isPlayerUnit);
    // The unit stays disabled during the set-up; StartBattle enables it.
    EXPECT_FALSE(unit->Enabled());
    // The point went from world to screen and back, so it returns with a small rounding error.
    EXPECT_NEAR(unit->GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(unit->GetTransform().Position().y, -2.0f, 1e-3f);
    EXPECT_EQ(unit->GetTransform().Parent(), &Objects().mainMapCanvas->GetTransform());
    // A pawn takes 1 of the capacity of 10.
    EXPECT_EQ(CounterText(), "9");
}

TEST_F(BattleManagerTest, ATouchOnAButtonPlacesNothing)
{
    SelectPawn();
    const auto* rect = Objects().pawnButton->GetComponent<Engine::RectTransform>();
    const Engine::Vector2 onButton = rect->LocalPointToScreenPoint(rect->LocalRect().Center()).value();
    // Turns the centre of the button back into a world point, to prove that the field would accept
    // a unit there. Only then does an empty list show that the button kept the touch away.
    Engine::Vector3 below = Objects().mainCamera->ScreenToWorldPoint(onButton);
    // Brings the point onto the plane in which the units are placed.
    below.z = 0.0f;
    ASSERT_TRUE(Battle().IsPlaceable(below)) << "the button lies over the placement field";
    Engine::Input::TouchDown(0, onButton);
    world.Step(3);
    Engine::Input::TouchUp(0, onButton);
    world.Step();
    EXPECT_TRUE(Battle().playerUnits.empty());
}

TEST_F(BattleManagerTest, NothingIsPlacedOutsideTheSetUpStates)
{
    SelectPawn();
    // A pawn is selected and the point is valid, so the state is the only reason left for a
    // refusal.
    Game().ChangeGameState(Managers::GameManager::GameState::MainMenu);
    Hold({0.0f, -2.0f, 0.0f}, 3);
    EXPECT_TRUE(Battle().playerUnits.empty());
}

TEST_F(BattleManagerTest, CapacityRefusalsTurnTheCounterRedAndPlaceNothing)
{
    struct Case {
        const char* name;
        int capacity;
        int pawnsFirst;
        bool catapultFits;
    };
    // A catapult takes 6. After two pawns it needs a capacity of 8: with 7 it is one too heavy,
    // with 8 it fits exactly, and with 2 nothing is left at all.
    const Case cases[] = {
        {"full", 2, 2, false},
        {"the weight would overflow", 7, 2, false},
        {"exactly fills", 8, 2, true},
    };
    for (const Case& c : cases) {
        // The cases share one manager, so the used capacity and the unit list both have to be
        // emptied before the next capacity is set.
        Battle().ResetUnitSlider();
        Battle().playerUnits.clear();
        Battle().InitializeUnitCapacitySlider(c.capacity);
        // A refusal leaves the counter red. Without this the last case, which must not turn it
        // red, would still show the colour of the case before.
        Objects().unitCapacityText->SetColor(Engine::Color::White());
        SelectPawn();
        for (int i = 0; i < c.pawnsFirst; ++i) {
            // Each case gets a row of its own, at y = -5, -10 and -11. The units stand at least
            // 1.0 apart, so the spacing never refuses one and only the capacity can.
            Battle().PlaceUnit({-2.0f + static_cast<float>(i), -3.0f - static_cast<float>(c.capacity), 0.0f});
        }
        SelectCatapult();
        Battle().PlaceUnit({2.0f, -3.0f - static_cast<float>(c.capacity), 0.0f});
        EXPECT_EQ(Battle().playerUnits.size(), static_cast<std::size_t>(c.pawnsFirst + (c.catapultFits ? 1 : 0))) << c.name;
        EXPECT_EQ(Objects().unitCapacityText->GetColor() == Engine::Color::Red(), !c.catapultFits) << c.name;
        EXPECT_EQ(CounterText(), std::to_string(Battle().RemainingCapacity())) << c.name;
    }
}

TEST_F(BattleManagerTest, DeleteModeRemovesTheFirstUnitInReachAndGivesTheCapacityBack)
{
    SelectPawn();
    Battle().PlaceUnit({0.0f, -2.0f, 0.0f});
    Battle().PlaceUnit({0.0f, -2.6f, 0.0f});
    SelectCatapult();
    Battle().PlaceUnit({2.0f, -2.0f, 0.0f});
    // Two pawns and a catapult: 1 + 1 + 6.
    ASSERT_EQ(Battle().UsedCapacity(), 8);
    // Kept as a pointer, because the deletion moves this unit from index 1 to index 0.
    Characters::Unit* second = Battle().playerUnits[1];

    Battle().ToggleDeleteMode(*Objects().deleteButton);
    EXPECT_TRUE(Battle().IsDeleteMode());
    // The point lies 0.3 from both pawns, at y = -2.0 and y = -2.6, so both are in reach and the
    // order of the list decides.
    Battle().DeleteUnitAt({0.0f, -2.3f, 0.0f});
    ASSERT_EQ(Battle().playerUnits.size(), 2u);
    EXPECT_EQ(Battle().playerUnits[0], second) << "the earlier placed unit in reach goes first";
    EXPECT_EQ(Battle().UsedCapacity(), 7);
    // 10 - 7 = 3, so the freed capacity shows at once.
    EXPECT_EQ(CounterText(), "3");

    // The nearest unit left is the pawn at y = -2.6, which is 1.6 away.
    Battle().DeleteUnitAt({0.0f, -1.0f, 0.0f});
    EXPECT_EQ(Battle().playerUnits.size(), 2u) << "nothing within the touch radius";
}

TEST_F(BattleManagerTest, TheDeleteButtonTogglesAndTintsTheSelection)
{
    Engine::Button& deleteButton = *Objects().deleteButton;
    Engine::Button& pawnButton = *Objects().pawnButton;
    const Engine::Color selected{0.5f, 0.5f, 0.5f, 1.0f};
    SelectPawn();
    EXPECT_EQ(pawnButton.TargetGraphic()->GetColor(), selected);
    Battle().ToggleDeleteMode(deleteButton);
    EXPECT_TRUE(Battle().IsDeleteMode());
    EXPECT_EQ(deleteButton.TargetGraphic()->GetColor(), selected);
    // Only one button is tinted at a time: entering delete mode takes the tint from the pawn
    // button.
    EXPECT_EQ(pawnButton.TargetGraphic()->GetColor(), Engine::Color::White());
    Battle().PlaceUnit({0.0f, -2.0f, 0.0f});
    EXPECT_TRUE(Battle().playerUnits.empty()) << "delete mode holds no template";

    Battle().ToggleDeleteMode(deleteButton);
    EXPECT_FALSE(Battle().IsDeleteMode());
    EXPECT_EQ(deleteButton.TargetGraphic()->GetColor(), Engine::Color::White());
}

TEST_F(BattleManagerTest, AFingerDraggedInDeleteModeRemovesEveryUnitOnItsPath)
{
    SelectPawn();
    for (int i = 0; i < 3; ++i) {
        // The pawns stand at x = -1, 0 and 1, so the finger has to reach each of them in turn.
        Battle().PlaceUnit({-1.0f + static_cast<float>(i), -2.0f, 0.0f});
    }
    Battle().ToggleDeleteMode(*Objects().deleteButton);
    Engine::Input::TouchDown(0, ScreenOf({-1.0f, -2.0f, 0.0f}));
    world.Step();
    for (int i = 1; i < 3; ++i) {
        // Each position gets its own frame, so that the manager sees the finger at every pawn. The
        // finger is not lifted at the end; TearDown resets the input.
        Engine::Input::TouchMove(0, ScreenOf({-1.0f + static_cast<float>(i), -2.0f, 0.0f}));
        world.Step();
    }
    EXPECT_TRUE(Battle().playerUnits.empty());
    EXPECT_EQ(Battle().RemainingCapacity(), 10);
}

TEST_F(BattleManagerTest, StartBattleActsOnlyInTheSetUpStates)
{
    struct Case {
        Managers::GameManager::GameState from;
        std::optional<Managers::GameManager::GameState> to;
    };
    // An empty target means that the press must change nothing: the state, the disabled unit and
    // the hero all stay as they were.
    const Case cases[] = {
        {Managers::GameManager::GameState::Setup, Managers::GameManager::GameState::Battle},
        {Managers::GameManager::GameState::BossSetup, Managers::GameManager::GameState::BossBattle},
        {Managers::GameManager::GameState::MainMenu, std::nullopt},
        {Managers::GameManager::GameState::Battle, std::nullopt},
        {Managers::GameManager::GameState::Victory, std::nullopt},
    };
    for (const Case& c : cases) {
        Game().ChangeGameState(c.from);
        SelectPawn();
        // The unit of the previous case would otherwise remain in the list and in the used
        // capacity, and the check for exactly one unit would fail.
        Battle().playerUnits.clear();
        Battle().ResetUnitSlider();
        // A direct call places the unit in any of these states, even in the main menu; the limit
        // to the set-up states applies to touches.
        Battle().PlaceUnit({0.0f, -2.0f, 0.0f});
        // A battle that started in an earlier case has moved the hero to y = -4.6, so each case
        // puts it back first.
        Objects().hero->GetTransform().SetPosition({0.0f, -3.75f, 0.0f});
        Battle().StartBattle();
        EXPECT_EQ(Game().CurrentState(), c.to.value_or(c.from)) << Managers::GameManager::ToString(c.from);
        ASSERT_EQ(Battle().playerUnits.size(), 1u);
        EXPECT_EQ(Battle().playerUnits.front()->Enabled(), c.to.has_value()) << Managers::GameManager::ToString(c.from);
        EXPECT_NEAR(Objects().hero->GetTransform().Position().y, c.to ? -4.6f : -3.75f, 1e-5f);
    }
}

// Adds the tutorial to the set-up state and records each value that OnBattleStatusChanged raises.
// The lower capacity of 5 lets a handful of pawns fill it.
class BattleManagerTutorialTest : public BattleManagerTest {
protected:
    void SetUp() override
    {
        BattleManagerTest::SetUp();
        Tutorial::TutorialManager::Instance()->tutorialActive = true;
        Battle().InitializeUnitCapacitySlider(5);
        subscription = Battle().OnBattleStatusChanged.Subscribe([this](bool started) { raised.push_back(started); });
    }

    void TearDown() override
    {
        // The callback writes into a member of this fixture, so it must be gone before the fixture
        // is destroyed.
        Battle().OnBattleStatusChanged.Unsubscribe(subscription);
        BattleManagerTest::TearDown();
    }

    std::vector<bool> raised;
    Engine::SubscriptionId subscription{};
};

TEST_F(BattleManagerTutorialTest, ThreePressesWithFreeCapacityWarnAndTheFourthFillsWithPawnsAndStarts)
{
    // Each refused press counts up by one and leaves the game in Setup with the warning on screen.
    for (int press = 1; press <= 3; ++press) {
        Battle().StartBattle();
        EXPECT_EQ(Game().CurrentState(), Managers::GameManager::GameState::Setup) << press;
        EXPECT_TRUE(Objects().capacityWarningText->Object().ActiveSelf()) << press;
        EXPECT_EQ(Battle().startBattleTryCount, press);
    }
    EXPECT_FALSE(Battle().BattleStarted());
    Battle().StartBattle();
    EXPECT_EQ(Game().CurrentState(), Managers::GameManager::GameState::Battle);
    EXPECT_FALSE(Objects().capacityWarningText->Object().ActiveSelf());
    EXPECT_TRUE(Battle().BattleStarted());
    // Exactly one event: the three refused presses raised nothing.
    EXPECT_EQ(raised, std::vector<bool>{true});
    // The missing capacity is filled with five pawns of 1 each.
    EXPECT_EQ(Battle().UsedCapacity(), 5);

    std::set<std::pair<int, int>> spots;
    for (const Characters::Unit* unit : Battle().playerUnits) {
        EXPECT_EQ(unit->unitType, Characters::Unit::UnitType::Pawn);
        const Engine::Vector3 p = unit->GetTransform().Position();
        // Rounds to the nearest whole number; the checks below then prove that the position was on
        // the grid to begin with.
        const int x = static_cast<int>(std::lround(p.x));
        const int y = static_cast<int>(std::lround(p.y));
        EXPECT_NEAR(p.x, static_cast<float>(x), 1e-4f);
        EXPECT_NEAR(p.y, static_cast<float>(y), 1e-4f);
        // The grid has 6 columns and 4 rows, 24 points in all, from which the five spots are
        // drawn.
        EXPECT_TRUE(x >= -3 && x <= 2 && y >= -5 && y <= -2) << x << "," << y;
        spots.emplace(x, y);
    }
    EXPECT_EQ(spots.size(), 5u) << "one seeded generator draws distinct grid points";

    const auto saved = Managers::SaveManager::Instance()->LoadTutorialState();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->battleStarted);
    // The saved state is the one the battle was started from, not Battle, although the started
    // flag is already set.
    EXPECT_EQ(saved->lastGameState, static_cast<int>(Managers::GameManager::GameState::Setup));
}

TEST_F(BattleManagerTutorialTest, WithTheCapacityUsedTheFirstPressStarts)
{
    SelectPawn();
    for (int i = 0; i < 5; ++i) {
        Battle().PlaceUnit({-2.0f + static_cast<float>(i), -2.0f, 0.0f});
    }
    Battle().StartBattle();
    EXPECT_EQ(Game().CurrentState(), Managers::GameManager::GameState::Battle);
    // Only refused presses are counted, and with all five places used there was none.
    EXPECT_EQ(Battle().startBattleTryCount, 0);
    EXPECT_EQ(Battle().playerUnits.size(), 5u);
}

TEST_F(BattleManagerTutorialTest, OutsideTheTutorialTheBattleStartsWithFreeCapacity)
{
    Tutorial::TutorialManager::Instance()->tutorialActive = false;
    Battle().StartBattle();
    EXPECT_EQ(Game().CurrentState(), Managers::GameManager::GameState::Battle);
    EXPECT_TRUE(Battle().playerUnits.empty());
    // Outside the tutorial the battle starts without filling up the units and without raising the
    // status event.
    EXPECT_TRUE(raised.empty());
}

}
}
