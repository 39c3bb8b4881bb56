/*
 * Hands out the service identifiers from a single ServiceSettings that the first accessor call
 * loads.
 */
#include "game/core/StringConstants.h"

#include "engine/platform/DataFolder.h"
#include "game/core/ServiceSettings.h"

namespace Core {
namespace {

const ServiceSettings& ShippedServices()
{
    // Initialised once, even with several threads calling. A failed load is therefore not retried,
    // and the returned references stay valid while the program runs.
    static const ServiceSettings settings =
        ServiceSettings::Load(Engine::DataFolder::Path() / "content" / "settings" / "services.json");
    return settings;
}

}

const std::string& StringConstants::AttributionAppToken() { return ShippedServices().AttributionAppToken; }
const std::string& StringConstants::RewardedAdUnitId() { return ShippedServices().RewardedAdUnitId; }
const std::string& StringConstants::InterAdUnitId() { return ShippedServices().InterAdUnitId; }
const std::string& StringConstants::BannerAdUnitId() { return ShippedServices().BannerAdUnitId; }
const std::string& StringConstants::MediationSdkKey() { return ShippedServices().MediationSdkKey; }

}
