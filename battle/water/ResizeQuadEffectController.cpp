#include "battle/water/ResizeQuadEffectController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/PerEngine.h"

namespace App::Battle {
namespace {

// The quads woken and not destroyed: a component is found only on an active object, where it has woken.
struct WokenQuads {
    int count = 0;
};

} // namespace

ResizeQuadEffectController* ResizeQuadEffectController::Find() {
    if (engine::PerEngine<WokenQuads>().count == 0) return nullptr;
    return engine::GameObject::FindObjectOfType<ResizeQuadEffectController>();
}

void ResizeQuadEffectController::Awake() { ++engine::PerEngine<WokenQuads>().count; }

void ResizeQuadEffectController::OnDestroy() { --engine::PerEngine<WokenQuads>().count; }

void ResizeQuadEffectController::setMinMaxParticlePosition(engine::Vector3 position, float radius) {
    if (!_any) {
        _min = _max = position.XY();
        _any = true;
    } else {
        _min = {std::min(_min.x, position.x), std::min(_min.y, position.y)};
        _max = {std::max(_max.x, position.x), std::max(_max.y, position.y)};
    }
    _radius = radius;
}

} // namespace App::Battle
