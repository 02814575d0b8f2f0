/*
 * Combines a graphic's own alpha with that of its canvas groups, and accepts every point unless
 * overridden.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

float Graphic::EffectiveAlpha() const { return _color.a * CanvasGroup::EffectiveAlpha(Owner()); }

bool Graphic::IsRaycastLocationValid(Vector2) const { return true; }

} // namespace engine
