/*
 * Counts the remembered pulses of one kind by scanning the list.
 */
#include "engine/platform/RecordingHaptics.h"

#include <algorithm>

namespace Engine {

int RecordingHaptics::Count(Pulse pulse) const
{
    return static_cast<int>(std::count(_pulses.begin(), _pulses.end(), pulse));
}

}
