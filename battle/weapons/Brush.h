#pragma once
#include "battle/weapons/CloseDistanceWeaponBase.h"

namespace App::Battle {

// The brush: it hits once per action, with its clip and effect, and knocks the other bath back with force 8.
class Brush final : public CloseDistanceWeaponBase {
public:
    // The mount's start does nothing: the brush acts only by touching.
    void StartAction() override {}

protected:
    void OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched) override;
};

} // namespace App::Battle
