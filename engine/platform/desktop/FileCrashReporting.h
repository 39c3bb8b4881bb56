#pragma once

#include "engine/platform/CrashReporting.h"

#include <filesystem>
#include <string>

namespace Engine {

// Crash reporting into files of a folder: "crash-<seconds since 1970>-<process id>.txt", holding the
// error, a backtrace and the game state. The handlers of the process are taken over while reporting is
// on, and given back when it is turned off or the service goes.
class FileCrashReporting : public CrashReporting {
public:
    static constexpr const char* FilePrefix = "crash-";

    explicit FileCrashReporting(std::filesystem::path folder);
    ~FileCrashReporting() override;
    FileCrashReporting(const FileCrashReporting&) = delete;
    FileCrashReporting& operator=(const FileCrashReporting&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) override;
    void SetReportUncaughtErrorsAsFatal(bool enabled) override;
    void SetGameState(std::string_view state) override;

    [[nodiscard]] bool IsReporting() const { return _reporting; }

private:
    std::filesystem::path _folder;
    bool _reporting = false;
};

}
