#pragma once

#include <filesystem>
#include <string>

namespace Core {

// Identifiers of the attribution and advertisement services for one deployment. They come from a
// settings file shipped with the game, so that no build carries them in its source; they are never
// logged, and an error names the key at fault, never a value.
struct ServiceSettings {
    std::string AttributionAppToken;
    std::string RewardedAdUnitId;
    std::string InterAdUnitId;
    std::string BannerAdUnitId;
    std::string MediationSdkKey;

    // A missing or unreadable file logs an error and gives empty identifiers; a key that is missing or
    // whose value does not have the identifier's form logs an error and stays empty.
    [[nodiscard]] static ServiceSettings Load(const std::filesystem::path& path);
};

}
