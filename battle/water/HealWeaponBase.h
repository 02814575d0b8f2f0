#pragma once
#include "battle/water/WaterUsedWeaponBase.h"

namespace App::Battle {

// The heal item, a bath item started once when the fight reaches the bath items: it heals its fighter at
// once by the card's healing points (never above the maximum health) and sprays its water only as a show
// (the clip's "AnimationEventInvoke" event). Its object goes 2.5 s after healing, or at once when stopped.
class HealWeaponBase : public WaterUsedWeaponBase {
public:
    static constexpr float REMOVE_AFTER_SECONDS = 2.5f;

    // The shoot clip, the item shown, the heal.
    void StartAction() override;
    void Heal() override;
    // Every spawner sprays.
    void AnimationEventInvoke();
    // The water gun's set-up, then the spray's droplets are drawn at sorting order 0.
    void SetupCollision(bool isPlayer) override;
    void StopAction() override;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

} // namespace App::Battle
