/*
 * Reads a JSON object from disk and copies its text values into a ServiceSettings, but only those
 * that pass a length and character check. A constant table ties each key to the member it fills
 * and to its check, and Load runs one loop over that table. A fault of the whole file ends the
 * load early, while a bad key costs only its own member.
 */
#include "game/core/ServiceSettings.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>

namespace Core {
namespace {

bool IsLowerAlphanumeric(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsLowerHex(char c) { return (c >= 'a' && c <= 'f') || (c >= '0' && c <= '9'); }
bool IsKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct Field {
    const char* key;
    std::string ServiceSettings::*member;
    std::size_t length;
    bool (*allowed)(char);
};

// Raise the count together with the rows: a count larger than the rows leaves an entry with a null
// key, which the loop in Load would pass to find.
constexpr std::array<Field, 5> Fields{{
    {"AttributionAppToken", &ServiceSettings::AttributionAppToken, 12, IsLowerAlphanumeric},
    {"RewardedAdUnitId", &ServiceSettings::RewardedAdUnitId, 16, IsLowerHex},
    {"InterAdUnitId", &ServiceSettings::InterAdUnitId, 16, IsLowerHex},
    {"BannerAdUnitId", &ServiceSettings::BannerAdUnitId, 16, IsLowerHex},
    {"MediationSdkKey", &ServiceSettings::MediationSdkKey, 86, IsKeyCharacter},
}};

}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& path)
{
    ServiceSettings settings;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("Service settings file '" + path.string() + "' could not be read; service identifiers are empty.");
        return settings;
    }
    // The parser's own message quotes the text it stopped at, which may be part of an identifier.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    // With exceptions turned off, a syntax error comes back as a discarded value. Valid JSON such
    // as an array is turned away too, because the key lookup below needs an object.
    if (document.is_discarded() || !document.is_object()) {
        Engine::Log::Error("Service settings file '" + path.string() +
                           "' is not a JSON object; service identifiers are empty.");
        return settings;
    }
    for (const Field& field : Fields) {
        const auto found = document.find(field.key);
        if (found == document.end() || !found->is_string()) {
            Engine::Log::Error(std::string("Service setting '") + field.key + "' is missing or is not text.");
            continue;
        }
        const auto& value = found->get_ref<const std::string&>();
        // The length must match exactly, so 15 hexadecimal digits fail where 16 are expected, and
        // so does an empty value.
        if (value.size() != field.length || !std::all_of(value.begin(), value.end(), field.allowed)) {
            Engine::Log::Error(std::string("Service setting '") + field.key + "' does not have the expected form.");
            continue;
        }
        settings.*field.member = value;
    }
    return settings;
}

}
