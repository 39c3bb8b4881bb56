#pragma once

#include <optional>
#include <string>

namespace Content {

// A text file shipped in content/ (the content folder of the game's data), read whole; nothing, with the error logged, when it cannot be read.
[[nodiscard]] std::optional<std::string> LoadTextAsset(const std::string& relativePath);

}
