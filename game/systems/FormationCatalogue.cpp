/*
 * Keeps the formations twice, in file order and as copies grouped by weight, and picks one for a
 * level. SelectFormation finds the weight group, ChooseVariant draws within it, and FindById turns
 * the result into a pointer into the file-order list. Such pointers hold only until the next Load.
 */
#include "game/systems/FormationCatalogue.h"

#include "engine/log/Log.h"
#include "game/core/SaturatingCast.h"

#include <array>
#include <string_view>

namespace Systems {
namespace {

bool EndsWith(std::string_view text, std::string_view ending)
{
    // The length check comes first because the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

}

void FormationCatalogue::Load(std::vector<Formation> formations)
{
    _formations = std::move(formations);
    _weightToFormations.clear();
    for (const Formation& formation : _formations) {
        _weightToFormations[formation.weight].push_back(formation);
    }
}

const Formation* FormationCatalogue::FindById(int id) const
{
    for (const Formation& formation : _formations) {
        if (formation.id == id) {
            return &formation;
        }
    }
    return nullptr;
}

int FormationCatalogue::TargetWeight(int formationLevel)
{
    // Level 1 asks for 15 and level 11 for 15 + 1.5 * 10 = 30.
    return Core::SaturatingCast<int>(15.0f + 1.5f * (static_cast<float>(formationLevel) - 1.0f));
}

const Formation* FormationCatalogue::SelectFormation(int targetWeight, int& formationLevel,
                                                     const std::function<float()>& draw) const
{
    if (_weightToFormations.empty()) {
        return nullptr;
    }
    if (_weightToFormations.rbegin()->first < targetWeight) {
        Engine::Log::Warning("Target weight exceeds maximum weight. Using the heaviest formation.");
        // The caller's level changes too. With a heaviest weight of 40, level 23 asks for 48, so
        // it becomes 11 and the target 30.
        formationLevel /= 2;
        targetWeight = TargetWeight(formationLevel);
    }
    // Finds the first group heavier than the target; the one before it is the heaviest that fits.
    // With weights 15, 20 and 30 and a target of 25, this stops at 30 and steps back to 20.
    auto bucket = _weightToFormations.upper_bound(targetWeight);
    if (bucket == _weightToFormations.begin()) {
        Engine::Log::Warning("No suitable formation found. Using the lightest formation.");
        return &_formations.front();
    }
    --bucket;
    const Formation& chosen = ChooseVariant(bucket->second, draw());
    return FindById(chosen.id);
}

const Formation& FormationCatalogue::ChooseVariant(const std::vector<Formation>& bucket, float r)
{
    constexpr std::array<std::string_view, 3> endings{"mixed", "all_1s", "all_2s"};
    // Tenths, so that with every variant present the thresholds are exactly 0.7 and 0.9.
    constexpr std::array<int, 3> shares{7, 2, 1};
    std::array<const Formation*, 3> variants{};
    int present = 0;
    for (std::size_t v = 0; v < endings.size(); ++v) {
        for (const Formation& formation : bucket) {
            if (EndsWith(formation.identifier, endings[v])) {
                variants[v] = &formation;
                present += shares[v];
                break;
            }
        }
    }
    if (present == 0) {
        return bucket.front();
    }
    int reached = 0;
    const Formation* last = nullptr;
    for (std::size_t v = 0; v < endings.size(); ++v) {
        if (variants[v] == nullptr) {
            continue;
        }
        // With only "mixed" and "all_2s" present the sum is 8, so the thresholds are 7/8 = 0.875
        // and 1.
        reached += shares[v];
        last = variants[v];
        if (r < static_cast<float>(reached) / static_cast<float>(present)) {
            return *variants[v];
        }
    }
    // Reached when r is exactly 1, which is not below the final threshold.
    return *last;
}

}
