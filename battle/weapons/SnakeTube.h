#pragma once
#include "battle/weapons/CloseDistanceWeaponBase.h"

namespace App::Battle {

// The snake tube, a defence item with the close weapons' contact rules: its first solid touch of an action
// plays its clip, shows a copy of its hit effect for 0.7 s and knocks back with force 10. Its trigger
// contacts do nothing. Its own object sits on the side's defence layer, its children on the close-weapon one.
class SnakeTube final : public CloseDistanceWeaponBase {
public:
    engine::GameObject* effect = nullptr;   // template data: the effect shown by the clip's events
    engine::Collider2D* Сollider = nullptr; // template data (the name begins with a Cyrillic Es)

    void SetupCollision(bool isPlayer) override;
    // Clears the first-touch flag only.
    void StartAction() override { isAnimAndEffectPlayed = false; }
    void StopAction() override {}
    void EnableCollider(bool enable) override;
    void StartEffect();
    void StopEffect();

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void OnSolidContact(engine::GameObject& other, engine::Collider2D& touched) override;
    void OnTriggerContact(engine::GameObject&, engine::Collider2D&) override {}
};

} // namespace App::Battle
