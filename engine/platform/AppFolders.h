#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

// The folder holding the running executable; nothing when the system cannot tell. Read from the
// system itself rather than the window backend, so that programs without a window find their data too.
[[nodiscard]] std::optional<std::filesystem::path> ExecutableFolder();

}
