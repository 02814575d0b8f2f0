#include "battle/BathFastenersHandler.h"

#include "battle/IEquipment.h"
#include "battle/IFastener.h"
#include "battle/VorrelController.h"
#include "battle/VorrelMoverHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"

namespace App::Battle {

void BathFastenersHandler::RotateWaves() {
    if (auto* object = waves.Get()) {
        auto& transform = object->GetTransform();
        auto scale = transform.LocalScale();
        scale.x = -scale.x;
        transform.SetLocalScale(scale);
    }
}

void BathFastenersHandler::ActivateOneActionWeapons() {}

void BathFastenersHandler::CreateEndBattleEffect(std::function<void()> callback) {
    for (auto* fastener : _fasteners)
        if (auto* equipment = fastener->GetCurrentEquipment()) equipment->StopAnimation();
    engine::DelayedCall(1.0f, [callback = std::move(callback)] {
        if (callback) callback();
    })->SetTarget(*this);
}

void BathFastenersHandler::VictoryAnim() { SetVorrAnimation("win_anim", true, false); }

void BathFastenersHandler::HitEffect(bool needShake) {
    if (isShakePlaying) return;
    if (!needShake) {
        if (auto* controller = Owner().GetComponentInParent<VorrelController>())
            if (auto& mover = controller->GetVorrelInfo().MoverHandler) mover->StopMoveRoutine(0, 0);
    }
}

void BathFastenersHandler::SetVorrAnimation(const std::string& animationName, bool, bool) {
    _currentAnimation = animationName;
}

void BathFastenersHandler::OnDestroy() { engine::KillTweens(this); }

} // namespace App::Battle
