#pragma once

#include "engine/platform/Attribution.h"

#include <filesystem>

namespace Engine {

// Attribution that writes its records as lines of JSON to a log file instead of sending them. The
// app token is kept out of the file: nothing here needs it, and the file is no place for it.
class FileAttribution : public Attribution {
public:
    static constexpr const char* FileName = "attribution.log";

    explicit FileAttribution(std::filesystem::path folder);

    void Start(const Config& config) override;
    void TrackAdRevenue(const AdRevenue& record) override;

    [[nodiscard]] std::filesystem::path FilePath() const { return _folder / FileName; }

private:
    void Append(const std::string& line);

    std::filesystem::path _folder;
    bool _failureReported = false;
};

}
