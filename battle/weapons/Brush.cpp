/*
 * Adds a once-per-action clip, effect and push to the base's contact damage.
 */
#include "battle/weapons/Brush.h"

#include "engine/GameObject.h"

namespace App::Battle {

void Brush::OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched) {
    // Must come before the flag is set, because the base deals no damage once it is.
    CloseDistanceWeaponBase::OnTriggerContact(other, touched);
    if (isAnimAndEffectPlayed || IsWaterSurface(other)) return;
    isAnimAndEffectPlayed = true;
    PlayHit();
    KnockBack(other, 8, 0.5f);
}

} // namespace App::Battle
