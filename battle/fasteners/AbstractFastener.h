#pragma once
#include <memory>

#include "battle/IFastener.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}
namespace App::SetupsScript {
struct WeaponSetup;
}

namespace App::Battle {

// A mount of one action type: it holds at most one weapon, counts how often the weapon acted, and can be
// blocked for the rest of the battle by the enemy's glue. A mount is free when it is neither blocked nor
// holding a weapon.
class AbstractFastener : public engine::Component, public IFastener {
public:
    // Editor data.
    const SetupsScript::WeaponSetup* _setup = nullptr;
    engine::SpriteRenderer* fastenerRenderer = nullptr; // the mount's icon
    SetupsScript::WeaponActionType _actionType = SetupsScript::WeaponActionType::NONE;

    int ActiveRoundCount = 0;       // how often the weapon acted
    int RoundsDuration = 0;         // how often it may act
    engine::Ref<::Card> CardObject; // the widget of the mounted card

    AbstractFastener* GetFastener() { return this; }
    engine::Transform& GetFastenerTransform() override { return GetTransform(); }
    IEquipment* GetCurrentEquipment() const override { return _equipment; }
    // Neither blocked nor holding a weapon; the kind is not looked at.
    bool IsFreeFastener(SetupsScript::WeaponType kind) const override;
    void SetupWeapon(std::shared_ptr<ICardInfo>, bool, int, ::Card*, bool) override {}
    SetupsScript::WeaponActionType GetActionType() const override { return _actionType; }
    engine::GameObject* GetWeaponObject() const override;
    void AddListener(EquippedCallback listener) override { callback = std::move(listener); }
    bool IsBlocked() const { return _isBlocked; }

protected:
    bool _isBlocked = false;
    IEquipment* _equipment = nullptr;
    engine::Ref<engine::GameObject> weapon;
    EquippedCallback callback;
};

} // namespace App::Battle
