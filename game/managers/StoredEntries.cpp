/*
 * Reads and writes typed preferences while remembering entries that could not be read as asked. A
 * failed typed read goes through Keep, which records the stored value beside the default handed
 * back, if there is one; Set consults that record before it writes. The records live in a service
 * that Current creates on first use in the running runtime, so reads and writes meet in the same
 * map.
 */
#include "game/managers/StoredEntries.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <cmath>
#include <memory>

namespace Managers {

StoredEntries& StoredEntries::Current()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (auto* entries = runtime.GetService<StoredEntries>()) {
        return *entries;
    }
    auto entries = std::make_shared<StoredEntries>();
    // Taken before the move, which leaves the local pointer empty.
    StoredEntries& result = *entries;
    runtime.SetService<StoredEntries>(std::move(entries));
    return result;
}

template <class T>
std::optional<T> StoredEntries::Get(std::string_view key, const char* typeName, std::optional<T> given)
{
    auto stored = Engine::Preferences::GetValue(key);
    if (!stored) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&*stored)) {
        return *value;
    }
    Engine::Log::Warning("Stored value of '" + std::string(key) + "' is not " + typeName +
                         "; it is treated as absent and kept until the value changes.");
    // For the text "12" under a key read by GetInt with default 3, the record pairs "12" with 3:
    // SetInt of 3 then leaves the text, SetInt of 4 replaces it.
    Keep(key, std::move(*stored), given ? std::optional<Engine::PreferenceValue>(*given) : std::nullopt);
    return std::nullopt;
}

std::int32_t StoredEntries::GetInt(std::string_view key, std::int32_t defaultValue, std::int32_t min, std::int32_t max)
{
    const auto value = Get<std::int32_t>(key, "an integer", defaultValue);
    if (!value) {
        return defaultValue;
    }
    // Both bounds are allowed values. An entry outside them is not kept, so even writing the
    // default replaces it.
    if (*value < min || *value > max) {
        Engine::Log::Warning("Stored value of '" + std::string(key) + "' is " + std::to_string(*value) +
                             ", which the game never writes; using " + std::to_string(defaultValue) + ".");
        return defaultValue;
    }
    return *value;
}

std::optional<float> StoredEntries::FindFloat(std::string_view key)
{
    const auto value = Get<float>(key, "a number", std::nullopt);
    if (value && !std::isfinite(*value)) {
        Engine::Log::Warning("Stored value of '" + std::string(key) +
                             "' is not a finite number; it is treated as absent and kept until the value changes.");
        Keep(key, *value, std::nullopt);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> StoredEntries::FindText(std::string_view key)
{
    return Get<std::string>(key, "text", std::nullopt);
}

void StoredEntries::Keep(std::string_view key, Engine::PreferenceValue stored, std::optional<Engine::PreferenceValue> given)
{
    // A repeated read replaces the record, so the default of the latest read counts.
    Current()._kept.insert_or_assign(std::string(key), Kept{std::move(stored), std::move(given)});
}

void StoredEntries::Set(std::string_view key, Engine::PreferenceValue value)
{
    auto& kept = Current()._kept;
    if (auto found = kept.find(key); found != kept.end()) {
        // Read again because the entry may have changed since it was kept; the record is then out
        // of date and the write goes through.
        const auto stored = Engine::Preferences::GetValue(key);
        const bool stillKept = stored && Engine::SameValue(*stored, found->second.stored);
        if (stillKept && found->second.given && Engine::SameValue(*found->second.given, value)) {
            return;
        }
        kept.erase(found);
    }
    Engine::Preferences::SetValue(key, std::move(value));
}

void StoredEntries::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void StoredEntries::SetFloat(std::string_view key, float value) { Set(key, value); }
// Stored as the std::string that FindText asks for.
void StoredEntries::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

}
