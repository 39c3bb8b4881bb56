/*
 * Keeps named builder functions in a process-wide map under a mutex, and makes each copy by
 * running the builder found there.
 */
#include "engine/core/Resources.h"

#include "engine/log/Log.h"

#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::string, Resources::Builder> builders;
};

// Stored objects register while static data is initialised, so the registry must exist first.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

}

void Resources::Register(const std::string& name, Builder build)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.builders[name] = std::move(build);
}

bool Resources::Contains(const std::string& name)
{
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.builders.contains(name);
}

GameObject* Resources::Build(const std::string& name)
{
    // The builder is copied under the lock and called after it is released, because it may itself
    // load or register resources, which would lock the same mutex again. A name stored with an
    // empty function counts as not found here, though Contains returns true.
    Builder build;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        auto found = registry.builders.find(name);
        if (found != registry.builders.end()) {
            build = found->second;
        }
    }
    if (!build) {
        Log::Error("Resource " + name + " not found");
        return nullptr;
    }
    return &build();
}

void Resources::ReportMissingComponent(const std::string& name, GameObject& copy)
{
    Log::Error("Resource " + name + " is not of the requested type");
    Destroy(&copy);
}

}
