#pragma once

#include "game/core/Singleton.h"

namespace Core {

// The holder of system references; the scene sets none yet.
class SystemReferences : public Singleton<SystemReferences> {};

}
