#include "ui/effects/VorrItemsDOFader.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweener.h"

namespace App::Effects {

void VorrItemsDOFader::Awake() {
    for (auto* renderer : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true)) _renderers.emplace_back(renderer);
    for (auto* skeleton : Owner().GetComponentsInChildren<engine::SkeletonAnimation>(true))
        _skeletonAnimations.emplace_back(skeleton);
    _renderer = Owner().GetComponentInChildren<engine::LineRenderer>(true);
}

void VorrItemsDOFader::DOFadeVorr(float toAlpha, float duration, float delay) {
    for (const auto& ref : _renderers) {
        auto* renderer = ref.Get();
        if (!renderer) continue;
        engine::TweenValue<float>([renderer] { return renderer->GetColor().a; },
                                  [renderer](float a) {
                                      auto color = renderer->GetColor();
                                      color.a = a;
                                      renderer->SetColor(color);
                                  },
                                  toAlpha, duration)
            ->SetTarget(*renderer)
            .SetDelay(delay);
    }
    for (const auto& ref : _skeletonAnimations) {
        auto* skeleton = ref.Get();
        if (!skeleton) continue;
        engine::TweenValue<float>([skeleton] { return skeleton->SkeletonAlpha(); },
                                  [skeleton](float a) { skeleton->SetSkeletonAlpha(a); }, toAlpha, duration)
            ->SetTarget(*skeleton)
            .SetDelay(delay);
    }
    if (auto* line = _renderer.Get()) {
        auto start = line->StartColor();
        auto end = line->EndColor();
        start.a = toAlpha;
        end.a = toAlpha;
        line->SetStartColor(start);
        line->SetEndColor(end);
    }
}

} // namespace App::Effects
