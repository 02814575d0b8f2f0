#pragma once

namespace App::Battle {

// The only way weapons deal damage: the receiver on the bath that was hit.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    // A bomb hit leaves a debuff that deals 10 at the start of every later fight.
    virtual bool IsBombDebufActive() const = 0;
    virtual void IsBombDebufActive(bool active) = 0;
    // needShake: shake the bath (false stops the fighter's move); closeDamage: a close-distance hit.
    virtual void ApplyDamage(float damage, bool needShake, bool closeDamage) = 0;
};

} // namespace App::Battle
