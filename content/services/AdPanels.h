#pragma once

#include "engine/platform/AdMediation.h"
#include "engine/platform/desktop/InWindowAdMediation.h"

namespace Content::AdPanels {

// The two advertisement panels the game's own advertisement service shows over everything.
[[nodiscard]] Engine::AdPanel Build(Engine::AdMediation::Format format);

}
