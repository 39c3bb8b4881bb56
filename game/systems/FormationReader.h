#pragma once

#include "game/systems/Formation.h"
#include "game/systems/FormationRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace Systems {

// Reads and checks a formation file. Property names match without regard to case; an entry that
// breaks a rule is left out and named, with the rule, in Skipped.
class FormationReader {
public:
    struct Result {
        // The usable entries, in file order.
        std::vector<Formation> Formations;
        // One line per entry left out: its id (or place) and the rule it breaks.
        std::vector<std::string> Skipped;
        // Set when the file as a whole cannot be used: not JSON, no "patterns" array, or no usable entry.
        std::string Error;
        // The file is JSON with a "patterns" array (which may be empty).
        bool HasPatterns = false;
    };

    [[nodiscard]] static Result Read(std::string_view text, const FormationRules& rules = FormationRules::Game());
};

}
