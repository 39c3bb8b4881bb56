/*
 * Reads, extends and rewrites the formation file as a whole. Append runs the sequence: Read loads
 * and checks the existing patterns, AddPattern sorts and renumbers them with the new one, Write
 * produces the text and DurableFile replaces the file. Errors travel as strings, and one from Read
 * stops Append before anything is written, so a file that fails the checks is not overwritten.
 */
#include "game/levelcreator/PatternFile.h"

#include "engine/prefs/DurableFile.h"
#include "game/systems/FormationReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace FormationTool {

std::string PatternFile::MakeIdentifier(const std::vector<std::vector<int>>& matrix)
{
    // The set drops repeats and zeros are skipped: cells 1, 0, 1 leave {1} and give "all_1s",
    // while 1 and 2 give "mixed".
    std::set<int> values;
    for (const auto& row : matrix) {
        for (int value : row) {
            if (value != 0) {
                values.insert(value);
            }
        }
    }
    if (values.size() > 1) {
        return "mixed";
    }
    if (values.empty()) {
        return "empty";
    }
    return "all_" + std::to_string(*values.begin()) + "s";
}

void PatternFile::AddPattern(std::vector<Systems::Formation>& patterns, Systems::Formation pattern)
{
    patterns.push_back(std::move(pattern));
    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const Systems::Formation& a, const Systems::Formation& b) { return a.weight < b.weight; });
    // Ids follow the sorted position, so an insertion shifts later ones: adding weight 15 to
    // weights 15 and 20 gives the new pattern id 2 and moves the 20 from id 2 to 3.
    int id = 1;
    for (Systems::Formation& entry : patterns) {
        entry.id = id++;
    }
}

std::string PatternFile::Write(const std::vector<Systems::Formation>& patterns)
{
    std::string text = "{\n  \"patterns\": [";
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        const Systems::Formation& pattern = patterns[p];
        // The separator goes before each entry but the first, which avoids a trailing comma that
        // JSON forbids.
        text += p == 0 ? "\n" : ",\n";
        text += "    {\n";
        text += "      \"id\": " + std::to_string(pattern.id) + ",\n";
        // Dumping through the JSON library adds the quotes and escapes special characters in the
        // name.
        text += "      \"identifier\": " + nlohmann::json(pattern.identifier).dump() + ",\n";
        text += "      \"weight\": " + std::to_string(pattern.weight) + ",\n";
        text += "      \"matrix\": [";
        for (std::size_t r = 0; r < pattern.Matrix.size(); ++r) {
            text += r == 0 ? "\n" : ",\n";
            text += "        [";
            for (std::size_t c = 0; c < pattern.Matrix[r].size(); ++c) {
                // Appended piece by piece: a "," + text temporary trips a false -Wrestrict of GCC 12 at -O2.
                if (c != 0) {
                    text += ',';
                }
                text += std::to_string(pattern.Matrix[r][c]);
            }
            text += "]";
        }
        text += "\n      ]\n    }";
    }
    // An empty list closes its bracket on the same line, as "patterns": [].
    text += patterns.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

PatternFile::Loaded PatternFile::Read(const std::filesystem::path& path, const Systems::FormationRules& rules)
{
    Loaded loaded;
    const Engine::DurableFile::ReadResult file = Engine::DurableFile::Read(path, MaxFileBytes);
    // No error is set here, so the first save starts from an empty list and creates the file.
    if (file.status == Engine::DurableFile::ReadStatus::Missing) {
        return loaded;
    }
    const std::string notOverwritten = "; it was left as it is.";
    if (file.status != Engine::DurableFile::ReadStatus::Read) {
        loaded.error = "Cannot read " + path.string() + " (" + file.error + ")" + notOverwritten;
        return loaded;
    }
    Systems::FormationReader::Result read = Systems::FormationReader::Read(file.text, rules);
    if (!read.HasPatterns) {
        // A single skipped entry rejects the whole file, because writing back only the accepted
        // ones would lose the rest.
        loaded.error = "Cannot use " + path.string() + ": " + read.Error + notOverwritten;
    } else if (!read.Skipped.empty()) {
        loaded.error = "Cannot use " + path.string() + ": " + read.Skipped.front() + notOverwritten;
    } else {
        loaded.patterns = std::move(read.Formations);
    }
    return loaded;
}

PatternFile::Saved PatternFile::Append(const std::filesystem::path& path, Systems::Formation pattern,
                                       const Systems::FormationRules& rules)
{
    Loaded loaded = Read(path, rules);
    if (!loaded.error.empty()) {
        return {false, loaded.error};
    }
    AddPattern(loaded.patterns, std::move(pattern));
    std::string error;
    std::error_code ignored;
    // The result is ignored on purpose: if the folder cannot be made, the replacement below fails
    // and reports it.
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!Engine::DurableFile::Replace(path, Write(loaded.patterns), error)) {
        return {false, "Cannot write " + path.string() + " (" + error + "); it was left as it is."};
    }
    return {true, {}};
}

}
