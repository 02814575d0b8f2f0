#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteRenderer.h"

namespace App::Effects {

// Fades the creature and its equipment: every sprite and skeleton below its object, and the first
// line renderer, found at creation.
class VorrItemsDOFader : public engine::Component {
public:
    float alpha = 1; // editor value, 0 to 1

    // Sprites and skeletons fade to alpha over duration seconds after delay; the line's colours
    // take alpha at once.
    void DOFadeVorr(float alpha, float duration, float delay);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    std::vector<engine::Ref<engine::SkeletonAnimation>> _skeletonAnimations;
    engine::Ref<engine::LineRenderer> _renderer;
};

} // namespace App::Effects
