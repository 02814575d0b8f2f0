#pragma once
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Fades and colour changes of UI elements, targeting the element (KillTweens finds them by it or by
// its object; its destruction drops them). A graphic is an image or a text label.

// The group's alpha.
TweenPtr TweenAlpha(CanvasGroup& group, float to, float duration);
// The alpha of the graphic's colour; the rest of the colour stays as it is meanwhile.
TweenPtr TweenAlpha(Graphic& graphic, float to, float duration);
TweenPtr TweenColor(Graphic& graphic, Color to, float duration);

// The rectangle's anchored position, whole or one axis.
TweenPtr TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration);
TweenPtr TweenAnchoredPositionX(RectTransform& rect, float to, float duration);
TweenPtr TweenAnchoredPositionY(RectTransform& rect, float to, float duration);

} // namespace engine
