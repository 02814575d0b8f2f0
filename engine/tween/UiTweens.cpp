#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

TweenPtr TweenAlpha(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    auto tween = TweenValue<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
    tween->SetTarget(group);
    return tween;
}

TweenPtr TweenAlpha(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    auto tween = TweenValue<float>([g] { return g->GetColor().a; },
                                   [g](float a) {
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
    auto tween = TweenValue<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration);
    tween->SetTarget(graphic);
    return tween;
}

} // namespace engine
