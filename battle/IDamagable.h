#pragma once

namespace App::Battle {

// The only way weapons deal damage: the damage receiver on a bath.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual bool IsBombDebufActive() const = 0;
    virtual void IsBombDebufActive(bool active) = 0;
    virtual void ApplyDamage(float damage, bool needShake, bool closeDamage) = 0;
};

} // namespace App::Battle
