#pragma once
#include <vector>

#include "engine/Component.h"

namespace engine {
class LineRenderer;
class SkeletonAnimation;
class SpriteRenderer;
} // namespace engine

namespace Library::Effects {

// Fades a creature or an item as a whole: every sprite renderer and skeleton below its object, and the
// first line renderer there. What it fades is collected when it is created.
class VorrItemsDOFader : public engine::Component {
public:
    float alpha = 1;

    // Tweens every sprite's and skeleton's alpha to `alpha` over `duration` after `delay` (real time);
    // the line's colours take the alpha at once.
    void DOFadeVorr(float alpha, float duration, float delay);

protected:
    void Awake() override;

private:
    std::vector<engine::SpriteRenderer*> _renderers;
    std::vector<engine::SkeletonAnimation*> _skeletonAnimations;
    engine::LineRenderer* _renderer = nullptr;
};

} // namespace Library::Effects
