/*
 * Runs one endless routine that reads the reachability service, stores the answer and sleeps
 * PollSeconds before the next round.
 */
#include "game/managers/EthernetCheckerManager.h"

#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Reachability.h"
#include "game/managers/AdSetupManager.h"

namespace Managers {

void EthernetCheckerManager::Awake()
{
    // The object has to survive scene changes, or the routine would end with it.
    Object().DontDestroyOnLoad();
    StartRoutine(CheckInternetConnection());
}

Engine::Routine EthernetCheckerManager::CheckInternetConnection()
{
    for (;;) {
        const auto* reachability = Engine::Runtime::Current().GetService<Engine::Reachability>();
        // A missing service counts as offline.
        const auto status = reachability != nullptr ? reachability->CurrentStatus() : Engine::Reachability::Status::NotReachable;
        isEthernetReachable = status != Engine::Reachability::Status::NotReachable;
        if (isEthernetReachable) {
            if (AdSetupManager* ads = AdSetupManager::Instance()) {
                // Called again on every round that finds a network, so repeated calls must do no
                // harm.
                ads->InitializeAdMediation();
            }
        }
        co_await Engine::WaitForSeconds(PollSeconds);
    }
}

}
