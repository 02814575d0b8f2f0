#include "battle/BathFastenersHandler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace App::Battle {

void BathFastenersHandler::RotateWaves() {
    if (auto* object = waves.Get()) {
        auto& transform = object->GetTransform();
        auto scale = transform.LocalScale();
        scale.x = -scale.x;
        transform.SetLocalScale(scale);
    }
}

} // namespace App::Battle
