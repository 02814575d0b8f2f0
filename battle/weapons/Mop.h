#pragma once
#include "battle/weapons/CloseDistanceWeaponBase.h"

namespace App::Battle {

// The mop: it never sets the first-touch flag, so every trigger contact deals its damage, plays its clip
// and effect and knocks back with force 15.
class Mop final : public CloseDistanceWeaponBase {
public:
    // Neither the mount's start nor its stop does anything.
    void StartAction() override {}
    void StopAction() override {}

protected:
    // The base creation handler, then the mop's local scale is (1, 1, 1).
    void Awake() override;
    void OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched) override;
};

} // namespace App::Battle
