#include "ui/effects/VorrItemsDOFader.h"

#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"

namespace Library::Effects {

void VorrItemsDOFader::Awake() {
    _renderers = Owner().GetComponentsInChildren<engine::SpriteRenderer>(true);
    auto skeletons = Owner().GetComponentsInChildren<engine::SkeletonAnimation>(true);
    _skeletonAnimations.insert(_skeletonAnimations.end(), skeletons.begin(), skeletons.end());
    _renderer = Owner().GetComponentInChildren<engine::LineRenderer>(true);
}

void VorrItemsDOFader::DOFadeVorr(float to, float duration, float delay) {
    alpha = to;
    for (auto* sprite : _renderers) {
        if (!engine::IsAlive(sprite)) continue;
        engine::TweenValue<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, to,
                                  duration)
            ->SetDelay(delay)
            .SetTarget(*sprite);
    }
    for (auto* skeleton : _skeletonAnimations) {
        if (!engine::IsAlive(skeleton)) continue;
        engine::TweenValue<float>([skeleton] { return skeleton->skeletonColor.a; },
                                  [skeleton](float a) { skeleton->skeletonColor.a = a; }, to, duration)
            ->SetDelay(delay)
            .SetTarget(*skeleton);
    }
    if (engine::IsAlive(_renderer)) {
        _renderer->startColor.a = to;
        _renderer->endColor.a = to;
    }
}

} // namespace Library::Effects
