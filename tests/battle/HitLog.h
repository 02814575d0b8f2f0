/*
 * Stands in for a fighter's damage receiver: hits are kept in order of arrival and no health is
 * taken, so a test can read exactly what an attack delivered.
 */
#pragma once
#include <vector>

#include "battle/IDamagable.h"
#include "engine/Component.h"

namespace BattleTest {

// A damage receiver that notes every hit and the bomb debuff.
struct HitLog : engine::Component, App::Battle::IDamagable {
    struct Hit {
        float damage;
        bool needShake;
        bool closeDamage;
    };
    std::vector<Hit> hits;
    bool debuff = false;
    bool IsBombDebufActive() const override { return debuff; }
    void IsBombDebufActive(bool active) override { debuff = active; }
    void ApplyDamage(float damage, bool needShake, bool closeDamage) override {
        hits.push_back({damage, needShake, closeDamage});
    }
    // Adds the damage as it was sent, whatever the debuff flag says; 0 when nothing has hit.
    float Total() const {
        float sum = 0;
        for (const auto& hit : hits) sum += hit.damage;
        return sum;
    }
};

} // namespace BattleTest
