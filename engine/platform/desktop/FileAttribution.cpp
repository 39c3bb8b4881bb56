/*
 * Turns each attribution call into one JSON object, written as a line of the log file. Start and
 * TrackAdRevenue build their record; Append makes the folder, opens the file, writes and closes it
 * again, so no file stays open between calls.
 */
#include "engine/platform/desktop/FileAttribution.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {
namespace {

const char* EnvironmentName(Attribution::Environment environment)
{
    return environment == Attribution::Environment::Production ? "production" : "sandbox";
}

const char* LogLevelName(Attribution::LogLevel level)
{
    switch (level) {
    case Attribution::LogLevel::Verbose:
        return "verbose";
    case Attribution::LogLevel::Info:
        return "info";
    case Attribution::LogLevel::Warning:
        return "warning";
    case Attribution::LogLevel::Error:
        return "error";
    }
    return "info";
}

}

FileAttribution::FileAttribution(std::filesystem::path folder) : _folder(std::move(folder)) {}

void FileAttribution::Start(const Config& config)
{
    // ordered_json keeps the keys in the order they are set, so "record" leads the line.
    nlohmann::ordered_json record;
    record["record"] = "start";
    record["environment"] = EnvironmentName(config.environment);
    record["sendInBackground"] = config.sendInBackground;
    record["logLevel"] = LogLevelName(config.logLevel);
    record["hasAppToken"] = !config.appToken.empty();
    Append(record.dump());
}

void FileAttribution::TrackAdRevenue(const AdRevenue& revenue)
{
    nlohmann::ordered_json record;
    record["record"] = "adRevenue";
    record["source"] = revenue.source;
    record["revenue"] = revenue.revenue;
    record["currency"] = revenue.currency;
    record["network"] = revenue.network;
    record["adUnit"] = revenue.adUnit;
    // A missing placement is written as null, so each adRevenue line has the same keys.
    record["placement"] = revenue.placement ? nlohmann::ordered_json(*revenue.placement) : nlohmann::ordered_json(nullptr);
    Append(record.dump());
}

void FileAttribution::Append(const std::string& line)
{
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
    file << line << '\n';
    file.flush();
    // The flush brings a write error into the stream's state before this test. Only the first
    // failure is logged; later records are still attempted.
    if (!file && !_failureReported) {
        _failureReported = true;
        Log::Error("Attribution records could not be written to '" + FilePath().string() + "'");
    }
}

}
