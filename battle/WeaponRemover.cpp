/*
 * Frees the mounts whose items are finished and then lets the enemy pick new cards. Each pass
 * first gathers the matching mounts through MountsWhere and then hands them one by one to
 * RemoveWeapon, which undoes the card's effects on the fighter and empties the mount. Armour is
 * kept out of the first pass by HoldsArmor and selected by the same test in the second, so no item
 * is judged by both rules.
 */
#include "battle/WeaponRemover.h"

#include <vector>

#include "battle/BathFastenersHandler.h"
#include "battle/IEquipment.h"
#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"
#include "battle/VorrelStatsHandler.h"
#include "battle/fasteners/Fastener.h"
#include "core/ICardInfo.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "garage/card/Card.h"

namespace App::Battle {

using SetupsScript::WeaponData;
using SetupsScript::WeaponType;

namespace {

// A mount without a card counts as not holding armour.
bool HoldsArmor(const Fastener& mount) {
    auto card = mount.GetCard();
    if (!card) return false;
    const auto* row =
        Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(static_cast<WeaponType>(card->GetCardType()));
    return row && row->IsArmor();
}

// The fighter's mounts that pass the test, collected before any is freed.
template <class Test>
std::vector<Fastener*> MountsWhere(IVorrelController& fighter, Test test) {
    // A separate list keeps the walk over the hub's mounts apart from the removals, which change
    // the equipment this test reads.
    std::vector<Fastener*> found;
    auto* hub = fighter.GetVorrelInfo().BathFastenersHandler.Get();
    if (!hub) return found;
    for (auto* mount : hub->GetFasteners())
        if (auto* fastener = dynamic_cast<Fastener*>(mount);
            fastener && fastener->GetCurrentEquipment() && test(*fastener))
            found.push_back(fastener);
    return found;
}

} // namespace

void WeaponRemover::RemoveWeapons() {
    RemoveSpentWeapons(player, true);
    RemoveSpentWeapons(enemy, false);
    RemoveUsedArmor(player, true);
    RemoveUsedArmor(enemy, false);
    // Runs last, so the enemy chooses with its finished items already gone from their mounts.
    enemy.RandomizeCardsForCurrentRound();
}

void WeaponRemover::RemoveSpentWeapons(IVorrelController& fighter, bool destroy) {
    // With a duration of 3, a weapon that has acted twice has 1 round left and stays; after the
    // third it has 0 and goes.
    const auto spent = MountsWhere(fighter, [](const Fastener& mount) {
        return !HoldsArmor(mount) && mount.RoundsDuration - mount.ActiveRoundCount <= 0;
    });
    for (auto* mount : spent) RemoveWeapon(*mount, fighter, destroy);
}

void WeaponRemover::RemoveUsedArmor(IVorrelController& fighter, bool destroy) {
    auto* stats = fighter.GetVorrelInfo().Stats();
    // Active armour protects all of the fighter's armour items at once, since they share one
    // armour figure.
    if (!stats || stats->IsArmorActive()) return;
    for (auto* mount : MountsWhere(fighter, HoldsArmor)) RemoveWeapon(*mount, fighter, destroy);
}

void WeaponRemover::RemoveWeapon(Fastener& mount, IVorrelController& fighter, bool destroy) {
    auto* cardObject = mount.CardObject.Get();
    if (!cardObject) return;
    auto card = mount.GetCard();
    const auto kind = static_cast<WeaponType>(card->GetCardType());
    // Uses the card's own level and kind to find the amount: an attack of 40 drops to 25 when the
    // card gave 15.
    if (auto* stats = fighter.GetVorrelInfo().Stats())
        stats->CurrentAttackPointProperty(stats->CurrentAttackPointProperty() -
                                          utils.GetAttackValueByLevel(card->GetLevel(), kind));
    if (kind == WeaponType::SNAKE_TUBE) fighter.GetVorrelInfo().CloseDistanceImmun = false;
    if (kind == WeaponType::UMBRELLA) fighter.GetVorrelInfo().LongDistanceImmun = false;
    // Listeners get the widget's pointer while it still exists, so this stays ahead of the
    // destruction.
    signalBus.Fire(Signals::RemoveCardFromListSignal{cardObject});
    if (destroy) engine::GameObject::Destroy(cardObject->GetGameObject());
    if (auto* equipment = mount.GetCurrentEquipment()) engine::GameObject::Destroy(equipment->GetObject());
    // Comes last because the card, its widget and the equipment are all read from the mount above.
    mount.BackCardFromFastener();
}

} // namespace App::Battle
