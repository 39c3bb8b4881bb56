#pragma once

#include "game/systems/Formation.h"

#include <functional>
#include <map>
#include <vector>

namespace Systems {

// The checked formations of the formation file, grouped by weight, and the choice of one for a level.
class FormationCatalogue {
public:
    void Load(std::vector<Formation> formations);
    [[nodiscard]] bool Empty() const { return _formations.empty(); }
    [[nodiscard]] const std::vector<Formation>& Formations() const { return _formations; }
    // The first formation with the id; nothing when the file no longer holds it.
    [[nodiscard]] const Formation* FindById(int id) const;

    // The enemy weight a formation level asks for.
    [[nodiscard]] static int TargetWeight(int formationLevel);

    // The formation for a target weight. When even the heaviest weight is below the target, the
    // formation level is halved and the target taken again from it. Nothing when the catalogue is empty.
    [[nodiscard]] const Formation* SelectFormation(int targetWeight, int& formationLevel,
                                                   const std::function<float()>& draw) const;

    // One of a weight's variants by a draw r in [0, 1]: "mixed" below 0.7, "all_1s" below 0.9, else
    // "all_2s" (by the identifiers' endings). A missing variant's chance is shared among
    // those present in proportion, and a weight with none of them gives its first formation.
    [[nodiscard]] static const Formation& ChooseVariant(const std::vector<Formation>& bucket, float r);

private:
    std::vector<Formation> _formations;
    std::map<int, std::vector<Formation>> _weightToFormations;
};

}
