/*
 * Awake collects references to the renderers once, and DOFadeVorr then starts a separate tween for
 * each sprite and skeleton that still exists. Objects added below the owner after Awake are
 * therefore not faded. The line renderer has two end colours and no tween, so it is set directly.
 */
#include "ui/effects/VorrItemsDOFader.h"

#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"

namespace Library::Effects {

void VorrItemsDOFader::Awake() {
    for (auto* sprite : Owner().GetComponentsInChildren<engine::SpriteRenderer>(true)) _renderers.emplace_back(sprite);
    for (auto* skeleton : Owner().GetComponentsInChildren<engine::SkeletonAnimation>(true))
        _skeletonAnimations.emplace_back(skeleton);
    _renderer = Owner().GetComponentInChildren<engine::LineRenderer>(true);
}

void VorrItemsDOFader::DOFadeVorr(float to, float duration, float delay) {
    // This records the goal, not the progress: after a call with 0 it reads 0 while the sprites
    // are still fading.
    alpha = to;
    for (const auto& ref : _renderers) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        // The pointer is captured by value because the tween outlives this loop's local variable.
        engine::TweenValue<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, to,
                                  duration)
            ->SetDelay(delay)
            .SetTarget(*sprite);
    }
    for (const auto& ref : _skeletonAnimations) {
        auto* skeleton = ref.Get();
        if (!skeleton) continue;
        engine::TweenValue<float>([skeleton] { return skeleton->skeletonColor.a; },
                                  [skeleton](float a) { skeleton->skeletonColor.a = a; }, to, duration)
            ->SetDelay(delay)
            .SetTarget(*skeleton);
    }
    if (auto* line = _renderer.Get()) {
        line->startColor.a = to;
        line->endColor.a = to;
    }
}

} // namespace Library::Effects
