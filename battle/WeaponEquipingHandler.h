#pragma once
#include <memory>

#include "core/WeaponActionType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ICardInfo;
class Card;
namespace engine {
class SignalBus;
}
namespace App::SetupsScript {
struct WeaponView;
}

namespace App::Battle {

class BathFastenersHandler;
class IEquipment;
class IFastener;
class VorrelController;
class VorrelStatsHandler;

// A fighter's equip service: the one way a card is played (the player's drag, the enemy's tactics).
// Armour items switch the armour on; mana is charged here; mount items go onto their target mount;
// heal items and bombs are made at the bath as the side's pending bath item. One bomb per preparing
// phase: the slot is taken by the first bomb and freed by ClearBombSlot at every fight start (both
// sides). Mana is not checked: only playable cards get here, and mana never drops below 0.
class WeaponEquipingHandler : public engine::Component {
public:
    void SetupWeaponEquipping(bool isPlayer, engine::SignalBus& signalBus);
    bool IsPlayer() const { return _isPlayer; }

    // Plays the card: onto the mount (none for bath items) at the card's level. The weapon is made
    // before the armour and mana are applied: a card whose weapon cannot be made throws and costs nothing.
    virtual void EquipWeapon(std::shared_ptr<ICardInfo> cardInfo, ::Card* cardObject, IFastener* target, int level);
    // A bomb: made under the bath body and thrown at the other bath in the fight.
    void UseOneActionWeapon(const SetupsScript::WeaponView& view, int level, ::Card* cardObject);
    // The heal item: made at its special parent (the scene root without one) on this side's layer.
    void UseHealWeapon(const SetupsScript::WeaponView& view, int level, ::Card* cardObject);
    // The item's set-up, then the fighter adds the card's health and attack.
    void AddEquipments(IEquipment& equipment, const SetupsScript::WeaponView& view, int level);
    // The bomb card remembered from earlier in the phase shows in the hand again.
    void SwapBombWeapon();
    // The one-bomb slot is free again.
    void ClearBombSlot();
    bool IsBombEquipped() const { return _isBombEquipped; }
    // Where a bath item is dropped: the other bath's body for bombs, the own bath body otherwise.
    engine::Vector3 GetFastenerByWeaponActionType(SetupsScript::WeaponActionType actionType) const;
    BathFastenersHandler* GetBathFastenerHandler() const;
    // The fighter's mana now (0 before its stats exist).
    int CurrentMana() const;

protected:
    void Start() override;

private:
    VorrelController* Controller() const;
    VorrelStatsHandler* Stats() const;
    // Makes the card's weapon template under the parent (the scene root for none).
    engine::GameObject* MakeItem(const SetupsScript::WeaponView& view, engine::GameObject* parent) const;
    // The made item's equipment; an item without one is destroyed and refused.
    static IEquipment& RequireEquipment(engine::GameObject& made, const SetupsScript::WeaponView& view);

    mutable VorrelController* _controller = nullptr;
    bool _isPlayer = false;
    engine::Ref<::Card> _currentBombCard;
    const SetupsScript::WeaponView* _currentBombView = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    bool _isBombEquipped = false;
};

} // namespace App::Battle
