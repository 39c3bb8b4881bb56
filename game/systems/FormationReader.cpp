/*
 * Parses the formation text and sorts its entries into usable formations and skipped ones with a
 * reason. Read walks the "patterns" array and hands each entry to ReadEntry, which looks up the
 * four properties and leaves the grid to ReadMatrix. A Breach travels back up as an optional,
 * where empty means the entry passed. Checking stops at an entry's first reported breach, so a
 * warning names one rule even if several are broken.
 */
#include "game/systems/FormationReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

namespace Systems {
namespace {

using Json = nlohmann::json;

// An entry's rule breach, as the warning names it.
struct Breach {
    std::string rule;
};

bool SameName(std::string_view a, std::string_view b)
{
    // The four-iterator form of std::equal also compares lengths, so a prefix does not match. The
    // casts are needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The property of that name in any letter case; a breach when two properties share the name.
const Json* FindProperty(const Json& entry, std::string_view name, std::optional<Breach>& breach)
{
    const Json* found = nullptr;
    for (const auto& [key, value] : entry.items()) {
        if (!SameName(key, name)) {
            continue;
        }
        // Catches names that differ only in case, such as "id" and "ID". The null result looks
        // like a missing property, so a caller that needs the difference must check the breach.
        if (found != nullptr) {
            breach = Breach{"property \"" + std::string(name) + "\" is given more than once"};
            return nullptr;
        }
        found = &value;
    }
    return found;
}

// Null stands for a missing property and gives no number. A value written as 3.0 is refused as
// well, since JSON reads it as a floating-point number.
std::optional<int> WholeNumber(const Json* value)
{
    if (value == nullptr || !value->is_number_integer()) {
        return std::nullopt;
    }
    // Unsigned values are compared in their own type, so a huge number cannot wrap to a negative
    // one and slip through. 3000000000 is refused, not cut down to fit an int.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Needs formation.weight to be filled in already, as the cells are checked against it at the end.
std::optional<Breach> ReadMatrix(const Json* value, const FormationRules& rules, Formation& formation)
{
    const Breach shape{"\"matrix\" is not " + std::to_string(Formation::Rows) + " rows of " +
                       std::to_string(Formation::Columns) + " whole numbers"};
    if (value == nullptr || !value->is_array() || value->size() != Formation::Rows) {
        return shape;
    }
    long long sum = 0;
    bool hasEnemy = false;
    formation.Matrix.assign(Formation::Rows, std::vector<int>(Formation::Columns, 0));
    for (int row = 0; row < Formation::Rows; ++row) {
        const Json& cells = (*value)[static_cast<std::size_t>(row)];
        if (!cells.is_array() || cells.size() != Formation::Columns) {
            return shape;
        }
        for (int column = 0; column < Formation::Columns; ++column) {
            const auto cell = WholeNumber(&cells[static_cast<std::size_t>(column)]);
            if (!cell) {
                return shape;
            }
            // This range check guards the CellWeights lookup below, so HighestCell must stay under
            // the size of that array. Rows and columns in the message count from 0.
            if (*cell < 0 || *cell > rules.HighestCell) {
                return Breach{"cell value " + std::to_string(*cell) + " in row " + std::to_string(row) + ", column " +
                              std::to_string(column) + " is outside 0 to " + std::to_string(rules.HighestCell)};
            }
            formation.Matrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = *cell;
            sum += rules.CellWeights[static_cast<std::size_t>(*cell)];
            hasEnemy = hasEnemy || *cell != 0;
        }
    }
    if (!hasEnemy) {
        return Breach{"the matrix holds no enemy"};
    }
    // With the game's weights, two cells of 1, one of 2 and one of 3 sum to 1 + 1 + 2 + 6 = 10,
    // and the entry must state exactly that.
    if (sum != formation.weight) {
        return Breach{"\"weight\" " + std::to_string(formation.weight) + " is not the cells' sum " + std::to_string(sum)};
    }
    return std::nullopt;
}

std::optional<Breach> ReadEntry(const Json& entry, const FormationRules& rules, Formation& formation)
{
    if (!entry.is_object()) {
        return Breach{"the entry is not an object"};
    }
    std::optional<Breach> breach;
    const Json* id = FindProperty(entry, "id", breach);
    const Json* identifier = FindProperty(entry, "identifier", breach);
    const Json* weight = FindProperty(entry, "weight", breach);
    const Json* matrix = FindProperty(entry, "matrix", breach);
    // Checked before the single properties, so that a doubled one is reported as such and not as
    // missing. If several are doubled, the last one looked up is named.
    if (breach) {
        return breach;
    }
    if (const auto number = WholeNumber(id)) {
        formation.id = *number;
    } else {
        return Breach{"\"id\" is missing or not a whole number"};
    }
    if (identifier == nullptr || !identifier->is_string()) {
        return Breach{"\"identifier\" is missing or not text"};
    }
    formation.identifier = identifier->get<std::string>();
    if (const auto number = WholeNumber(weight)) {
        formation.weight = *number;
    } else {
        return Breach{"\"weight\" is missing or not a whole number"};
    }
    return ReadMatrix(matrix, rules, formation);
}

// How a warning names an entry: by its id when it has a usable one, else by its place in the file.
std::string EntryName(const Json& entry, std::size_t index)
{
    if (entry.is_object()) {
        std::optional<Breach> ignored;
        // A doubled id yields null here, so the entry is named by its place, counted from 1.
        if (const auto id = WholeNumber(FindProperty(entry, "id", ignored))) {
            return "Formation id " + std::to_string(*id);
        }
    }
    return "Formation entry " + std::to_string(index + 1) + " (no usable id)";
}

}

FormationReader::Result FormationReader::Read(std::string_view text, const FormationRules& rules)
{
    Result result;
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    const Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        result.Error = "Formation file is not valid JSON.";
        return result;
    }
    std::optional<Breach> duplicate;
    const Json* patterns = document.is_object() ? FindProperty(document, "patterns", duplicate) : nullptr;
    // A "patterns" property given twice in different letter case ends here too, because
    // FindProperty then returns null.
    if (patterns == nullptr || !patterns->is_array()) {
        result.Error = "Formation file has no \"patterns\" array.";
        return result;
    }
    result.HasPatterns = true;
    std::set<int> ids;
    for (std::size_t index = 0; index < patterns->size(); ++index) {
        const Json& entry = (*patterns)[index];
        Formation formation;
        std::optional<Breach> breach = ReadEntry(entry, rules, formation);
        if (!breach && ids.contains(formation.id)) {
            breach = Breach{"id " + std::to_string(formation.id) + " is not unique"};
        }
        if (breach) {
            result.Skipped.push_back(EntryName(entry, index) + " skipped: " + breach->rule + ".");
            continue;
        }
        // Only accepted entries claim their id. If a broken entry with id 4 is followed by two
        // good ones with id 4, the first good one is kept and the second is skipped as not unique.
        ids.insert(formation.id);
        result.Formations.push_back(std::move(formation));
    }
    if (result.Formations.empty()) {
        result.Error = "Formation file holds no usable formation.";
    }
    return result;
}

}
