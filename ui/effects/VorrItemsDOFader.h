#pragma once
#include <vector>

#include "engine/Component.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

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
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    std::vector<engine::Ref<engine::SkeletonAnimation>> _skeletonAnimations;
    engine::Ref<engine::LineRenderer> _renderer;
};

} // namespace Library::Effects
