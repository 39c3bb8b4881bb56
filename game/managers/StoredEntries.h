#pragma once

#include "engine/prefs/PreferencesFile.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Managers {

// Reads of the player's preferences that treat an entry the game could not have written (another type,
// a number that is not finite, a value outside its range) as absent, with a warning. An entry of another
// type or a non-finite one may still hold the player's progress in a form this build does not read, so it
// is kept: writing the very value the read gave in its place leaves the entry as it is, and only a value
// that really differs replaces it. One set of kept entries per runtime.
class StoredEntries {
public:
    static constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue, std::int32_t min = Lowest,
                                             std::int32_t max = Highest);
    // Nothing when the key is absent, holds another type or a number that is not finite.
    [[nodiscard]] static std::optional<float> FindFloat(std::string_view key);
    // Nothing when the key is absent or holds another type.
    [[nodiscard]] static std::optional<std::string> FindText(std::string_view key);

    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

private:
    struct Kept {
        Engine::PreferenceValue stored;
        // What the read gave instead; nothing when the read gave no value.
        std::optional<Engine::PreferenceValue> given;
    };

    [[nodiscard]] static StoredEntries& Current();
    // The value when the key holds one of the type; otherwise warns and keeps the entry.
    template <class T>
    [[nodiscard]] static std::optional<T> Get(std::string_view key, const char* typeName, std::optional<T> given);
    static void Keep(std::string_view key, Engine::PreferenceValue stored, std::optional<Engine::PreferenceValue> given);
    static void Set(std::string_view key, Engine::PreferenceValue value);

    std::map<std::string, Kept, std::less<>> _kept;
};

}
