#pragma once

#include "engine/prefs/PreferencesStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// The preferences of the running game: the store held by the current runtime. The store flushes
// pending changes at the end of every frame and when it is closed with the runtime.
class Preferences {
public:
    static void SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void SetValue(std::string_view key, PreferenceValue value) { Store().SetValue(key, std::move(value)); }
    [[nodiscard]] static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = {})
    {
        return Store().GetString(key, defaultValue);
    }
    [[nodiscard]] static std::optional<PreferenceValue> GetValue(std::string_view key) { return Store().GetValue(key); }
    [[nodiscard]] static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }

    // For the platform layer when the game quits or goes to the background: writes pending changes
    // of the current store, if there is one. Main thread; other threads call Save on the store itself.
    static void FlushNow();

    // Makes the store the current runtime's preferences, replacing (and closing) any earlier one.
    static void Install(std::shared_ptr<PreferencesStore> store);
    // The current runtime's store; on first use, one in the default folder is installed.
    [[nodiscard]] static PreferencesStore& Store();
};

}
