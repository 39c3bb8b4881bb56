#pragma once

#include <functional>
#include <string_view>

namespace Engine {

// Crash reporting, a runtime service: once uncaught errors are reported as fatal, an uncaught error or
// a fatal signal writes a report before the process ends. The report carries the last game state the
// game handed over.
class CrashReporting {
public:
    enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };

    virtual ~CrashReporting() = default;
    // Checks, and where it can fixes, what reporting needs; the result may come on any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onResult) = 0;
    virtual void SetReportUncaughtErrorsAsFatal(bool enabled) = 0;
    virtual void SetGameState(std::string_view state) = 0;

    [[nodiscard]] static const char* StatusName(DependencyStatus status)
    {
        switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
        }
        return "UnavailableOther";
    }
};

}
