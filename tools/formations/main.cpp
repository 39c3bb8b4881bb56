// Writes the formation file the game ships: formations of every weight made with the authoring
// tool's grid from a kept seed, so that running it again makes the same file.
// Usage: skirmish_formations <output file> [seed]
#include "engine/prefs/DurableFile.h"
#include "game/levelcreator/FormationSetGenerator.h"
#include "game/levelcreator/PatternFile.h"
#include "game/systems/FormationReader.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: skirmish_formations <output file> [seed]\n";
        return 2;
    }
    const auto seed = argc == 3 ? static_cast<std::uint32_t>(std::stoul(argv[2]))
                                : FormationTool::FormationSetGenerator::ShippedSeed;
    const auto generated = FormationTool::FormationSetGenerator::Generate(seed);
    if (!generated.error.empty()) {
        std::cerr << generated.error << '\n';
        return 1;
    }
    const std::string text = FormationTool::PatternFile::Write(generated.patterns);
    const auto check = Systems::FormationReader::Read(text);
    if (!check.Error.empty() || !check.Skipped.empty() || check.Formations.size() != generated.patterns.size()) {
        std::cerr << "The generated file does not pass the game's checks.\n";
        return 1;
    }
    std::string error;
    if (!Engine::DurableFile::Replace(argv[1], text, error)) {
        std::cerr << "Cannot write " << argv[1] << ": " << error << '\n';
        return 1;
    }
    std::cout << "Wrote " << generated.patterns.size() << " formations (seed " << seed << ") to " << argv[1] << '\n';
    return 0;
}
