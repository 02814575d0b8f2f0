/*
 * Builds value tweens whose getter and setter reach a UI element through a plain pointer. That
 * pointer does not keep the element alive, so each tween also gets the element as its target,
 * which makes the tween drop out before touching a destroyed one. TweenValue has already handed
 * the tween to the manager by then, but nothing advances it before the target is set.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TweenPtr TweenAlpha(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    // SetAlpha clamps to 0..1, so a fade from 0 to 2 already shows 1 from half of the eased
    // progress on.
    auto tween = TweenValue<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
    tween->SetTarget(group);
    return tween;
}

TweenPtr TweenAlpha(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    auto tween = TweenValue<float>([g] { return g->GetColor().a; },
                                   [g](float a) {
                                       // The colour is read afresh at each step, so a red set by
                                       // other code during the fade is kept, not overwritten by an
                                       // old copy.
                                       Color c = g->GetColor();
                                       c.a = a;
                                       g->SetColor(c);
                                   },
                                   to, duration);
    tween->SetTarget(graphic);
    return tween;
}

TweenPtr TweenColor(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    // Writes all four channels, alpha included; if a TweenAlpha runs on the same graphic, the one
    // advanced last in a frame decides the alpha.
    auto tween = TweenValue<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration);
    tween->SetTarget(graphic);
    return tween;
}

TweenPtr TweenAnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    auto tween = TweenValue<Vector2>([r] { return r->AnchoredPosition(); },
                                     [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration);
    tween->SetTarget(rect);
    return tween;
}

namespace {

TweenPtr AnchoredAxis(RectTransform& rect, float Vector2::*axis, float to, float duration) {
    RectTransform* r = &rect;
    auto tween = TweenValue<float>([r, axis] { return r->AnchoredPosition().*axis; },
                                   [r, axis](float v) {
                                       // Only the chosen axis changes, so an X and a Y tween can
                                       // run together: from (10, 20), X to 50 and Y to 0 end at
                                       // (50, 0).
                                       Vector2 p = r->AnchoredPosition();
                                       p.*axis = v;
                                       r->SetAnchoredPosition(p);
                                   },
                                   to, duration);
    tween->SetTarget(rect);
    return tween;
}

} // namespace

TweenPtr TweenAnchoredPositionX(RectTransform& rect, float to, float duration) {
    return AnchoredAxis(rect, &Vector2::x, to, duration);
}

TweenPtr TweenAnchoredPositionY(RectTransform& rect, float to, float duration) {
    return AnchoredAxis(rect, &Vector2::y, to, duration);
}

} // namespace engine
