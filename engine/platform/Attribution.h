#pragma once

#include <optional>
#include <string>

namespace Engine {

// An attribution service that is started once and receives a record of every advertisement's
// revenue, a runtime service.
class Attribution {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info, Warning, Error };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Production;
        bool sendInBackground = false;
        LogLevel logLevel = LogLevel::Info;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0.0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::optional<std::string> placement;
    };

    virtual ~Attribution() = default;
    virtual void Start(const Config& config) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}
