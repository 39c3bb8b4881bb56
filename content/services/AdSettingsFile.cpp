/*
 * Reads the advertisement settings from JSON on top of a default-constructed Settings value. Load
 * opens and parses the file, then calls Read once per known key, and each Read either overwrites
 * one field or leaves its default. Keys outside that list are ignored without a message.
 */
#include "content/services/AdSettingsFile.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <type_traits>

namespace Content::AdSettingsFile {
namespace {

template <class T>
void Read(const nlohmann::json& document, const char* key, T& value)
{
    // An absent key is no error: the field silently keeps its default, so a file may list just the
    // settings it changes.
    const auto found = document.find(key);
    if (found == document.end()) {
        return;
    }
    // Numbers must also be zero or more: -1 for "LoadSeconds" is refused and 2 is accepted. The
    // order matters, as get<double>() would throw on a value that is not a number.
    const bool fits = std::is_same_v<T, bool> ? found->is_boolean()
                      : std::is_same_v<T, std::string> ? found->is_string()
                                                      : found->is_number() && found->template get<double>() >= 0.0;
    if (!fits) {
        Engine::Log::Error(std::string("Advertisement setting '") + key + "' has the wrong kind of value; its default is used");
        return;
    }
    value = found->template get<T>();
}

}

Engine::InWindowAdMediation::Settings Load(const std::filesystem::path& path)
{
    Engine::InWindowAdMediation::Settings settings;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("Advertisement settings '" + path.string() + "' could not be read; the defaults are used");
        return settings;
    }
    // The false turns off parse exceptions; malformed text comes back as a discarded value, which
    // the next check catches.
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    // Valid JSON such as an array is refused too; otherwise no key would be found in it and the
    // defaults would apply without a message.
    if (document.is_discarded() || !document.is_object()) {
        Engine::Log::Error("Advertisement settings '" + path.string() + "' are not a JSON object; the defaults are used");
        return settings;
    }
    Read(document, "LoadSeconds", settings.loadSeconds);
    Read(document, "RewardedSeconds", settings.rewardedSeconds);
    Read(document, "InterstitialSeconds", settings.interstitialSeconds);
    Read(document, "FailLoads", settings.failLoads);
    Read(document, "FailShows", settings.failShows);
    Read(document, "Revenue", settings.revenue);
    Read(document, "NetworkName", settings.networkName);
    return settings;
}

}
