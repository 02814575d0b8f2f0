#include "battle/water/ResizeQuadEffectController.h"

#include <algorithm>

namespace App::Battle {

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
