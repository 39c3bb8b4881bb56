/*
 * Renders each sound in the enum and saves it under its own name, stopping at the first file that
 * fails; files already written stay. Exit code 2 means wrong usage, 1 a failed write or folder.
 */
#include "tools/synth/CueRecipes.h"
#include "tools/synth/EffectBuffer.h"
#include "tools/synth/WavWriter.h"

#include <filesystem>
#include <iostream>
#include <string>

// Writes one WAV file per sound cue into the folder given as the only argument.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: skirmish_synth <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    for (const Core::Enums::Sound sound : Core::EnumValues<Core::Enums::Sound>::All) {
        const auto path = folder / (Core::Enums::ToString(sound) + ".wav");
        // The header takes the rate the samples were rendered at; any other would shift pitch and
        // length.
        if (!Synth::WavWriter::Write(path, Synth::CueRecipes::Render(sound), Synth::EffectBuffer::SampleRate)) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
