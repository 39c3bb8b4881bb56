#include "engine/async/Routine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {

void RoutinePromise::unhandled_exception()
{
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const TaskCanceled&) {
    } catch (...) {
        Log::CaughtError("Unhandled error in routine");
    }
}

// Defined with the routines rather than with components, so that the object layer needs nothing
// from this one.
RoutineId Component::StartRoutine(Routine routine)
{
    // Routines live only while their object is active, and never on a destroyed component.
    if (_destroyed || !_object->ActiveInHierarchy()) {
        Log::Error("Routine could not be started because the object '" + _object->Name() + "' is inactive or destroyed");
        return 0;
    }
    const auto frame = routine.Release();
    return Runtime::Current().GetScheduler().Start(*this, frame, frame.promise().IdSlot());
}

}
