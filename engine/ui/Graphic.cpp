/*
 * Ensures on waking that a graphic's object has a rect transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Graphic::Awake() { Object().GetOrAddComponent<RectTransform>(); }

}
