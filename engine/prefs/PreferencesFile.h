#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

// Same type and value; floats compare by their bits, so that -0 differs from 0 and a NaN equals itself.
[[nodiscard]] bool SameValue(const PreferenceValue& left, const PreferenceValue& right);

// The on-disk form of the preferences: a versioned JSON document whose entries carry a SHA-256
// checksum, so that a damaged or foreign file is recognised instead of being read as progress.
class PreferencesFile {
public:
    static constexpr int Version = 1;

    struct ParseResult {
        std::optional<PreferenceEntries> entries;
        std::string error;
    };

    [[nodiscard]] static std::string Serialize(const PreferenceEntries& entries);
    [[nodiscard]] static ParseResult Parse(std::string_view text);
    // True when the text can be a key or a string value (valid UTF-8).
    [[nodiscard]] static bool IsStorableText(std::string_view text);
};

}
