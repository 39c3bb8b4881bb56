/*
 * Turns the tutorial's progress record into JSON text and back. Both directions walk the same
 * field list in VisitFields, so names and order cannot drift apart, and reading accepts a record
 * only as a whole.
 */
#include "game/tutorial/TutorialState.h"

#include <nlohmann/json.hpp>

namespace Tutorial {
namespace {

// A new field must be added here as well, or it is neither saved nor restored. The visitor sees
// each field with its own type, int or bool.
template <class Visitor>
void VisitFields(TutorialState& state, Visitor&& visit)
{
    visit("currentStep", state.currentStep);
    visit("tutorialActive", state.tutorialActive);
    visit("waitingForBattleStart", state.waitingForBattleStart);
    visit("waitingForEnergy", state.waitingForEnergy);
    visit("waitingForGrenadeThrow", state.waitingForGrenadeThrow);
    visit("waitingForEndGame", state.waitingForEndGame);
    visit("waitingForUpgrade", state.waitingForUpgrade);
    visit("waitingForGrenadeExplosion", state.waitingForGrenadeExplosion);
    visit("isFirstGrenadeThrow", state.isFirstGrenadeThrow);
    visit("teachingUpgrade", state.teachingUpgrade);
    visit("lastGameState", state.lastGameState);
    visit("battleStarted", state.battleStarted);
    visit("wasGrenadeTaught", state.wasGrenadeTaught);
    visit("wasUpgradeTaught", state.wasUpgradeTaught);
}

}

std::string TutorialState::ToJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // VisitFields takes a changeable record, so this const method walks a copy.
    TutorialState copy = *this;
    VisitFields(copy, [&json](const char* name, auto& field) { json[name] = field; });
    return json.dump();
}

std::optional<TutorialState> TutorialState::FromJson(const std::string& text)
{
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    TutorialState state;
    bool complete = true;
    VisitFields(state, [&](const char* name, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const auto member = json.find(name);
        if (member == json.end()) {
            complete = false;
            return;
        }
        // One failure keeps complete false for the remaining fields. A bool stored as 1 or an int
        // stored as 2.0 is refused; unknown extra members are ignored.
        if constexpr (std::is_same_v<Field, bool>) {
            complete = complete && member->is_boolean();
        } else {
            complete = complete && member->is_number_integer();
        }
        if (complete) {
            field = member->template get<Field>();
        }
    });
    return complete ? std::optional<TutorialState>(state) : std::nullopt;
}

}
