/*
 * Lets the base handler deal the damage first, then adds the clip, effect and push without testing
 * what was touched.
 */
#include "battle/weapons/Mop.h"

#include "engine/GameObject.h"

namespace App::Battle {

void Mop::Awake() {
    CloseDistanceWeaponBase::Awake();
    GetTransform().SetLocalScale(engine::Vector3::One());
}

void Mop::OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched) {
    CloseDistanceWeaponBase::OnTriggerContact(other, touched);
    PlayHit();
    KnockBack(other, 15, 0);
}

} // namespace App::Battle
