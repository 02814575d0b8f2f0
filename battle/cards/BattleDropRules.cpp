/*
 * Turns a card's release position into a play-or-return decision. Decide tries reach first, then
 * the lift rule, and applies the bomb limit last, so neither way of playing gets round it.
 */
#include "battle/cards/BattleDropRules.h"

#include "battle/IFastener.h"
#include "engine/Transform.h"

namespace App::Battle {

IFastener* BattleDrop::NearestFreeMount(const std::vector<IFastener*>& mounts, SetupsScript::WeaponActionType type,
                                        engine::Vector2 picture) {
    IFastener* found = nullptr;
    float limit = REACH;
    for (auto* mount : mounts) {
        if (!mount->IsFreeFastener(SetupsScript::WeaponType::NONE) || mount->GetActionType() != type) continue;
        const float d = engine::Vector2::Distance(picture, mount->GetFastenerTransform().Position().XY());
        // The limit shrinks with each hit: for distances 0.8, 0.5 and 0.5 the third mount wins. It
        // starts at REACH, so exactly 1 still counts.
        if (d <= limit) {
            found = mount;
            limit = d;
        }
    }
    return found;
}

IFastener* BattleDrop::FirstFreeMount(const std::vector<IFastener*>& mounts, SetupsScript::WeaponActionType type) {
    for (auto* mount : mounts)
        if (mount->GetActionType() == type && mount->IsFreeFastener(SetupsScript::WeaponType::NONE)) return mount;
    return nullptr;
}

bool BattleDrop::IsLifted(const Release& release) {
    // With a half height of 100 and a rest position of 20, 121 is lifted and 120 is not.
    return release.anchoredY - (release.cardHalfHeight + release.startY) > 0;
}

bool BattleDrop::IsBomb(SetupsScript::WeaponType kind) {
    return kind == SetupsScript::WeaponType::BOMB_ILLNESS || kind == SetupsScript::WeaponType::MINA_BOMB;
}

BattleDrop::Outcome BattleDrop::Decide(const Release& release, const std::vector<IFastener*>& mounts) {
    Outcome outcome;
    if (release.needsMount) {
        outcome.target = NearestFreeMount(mounts, release.actionType, release.picture);
        outcome.equip = outcome.target != nullptr;
    } else {
        outcome.equip = engine::Vector2::Distance(release.picture, release.bathDropPoint) <= REACH;
    }
    // A mount found within reach is kept; the first free one is only sought when none was near.
    if (!outcome.equip && IsLifted(release)) {
        if (release.needsMount) outcome.target = FirstFreeMount(mounts, release.actionType);
        outcome.equip = !release.needsMount || outcome.target != nullptr;
    }
    // The empty outcome also drops any target already found.
    if (outcome.equip && release.bombEquipped && IsBomb(release.kind)) return {}; // one bomb per preparing phase
    return outcome;
}

} // namespace App::Battle
