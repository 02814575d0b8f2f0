#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/fasteners/AbstractFastener.h"
#include "engine/Math.h"

class ICardInfo;

namespace App::Battle {

class BathFastenersHandler;

// A bath mount placed by the bath template's author. It makes the mounted weapon from the weapon's
// template under its parent (the umbrella and the snake tube under the hub's special parent of their kind),
// starts it at its stage and stops it at the end of the fight; its backing sprite shows while a
// long-distance gun is mounted.
class Fastener : public AbstractFastener {
public:
    struct Icons {
        SetupsScript::WeaponActionType ActionType = SetupsScript::WeaponActionType::NONE;
        std::string renderer; // the icon's sprite
    };

    // Editor data.
    engine::GameObject* parent = nullptr; // where the weapon is made; its sprite is the backing sprite
    std::vector<Icons> _iconses;
    engine::GameObject* fastenerBlocker = nullptr; // the glue blob of a blocked mount

    void SetupWeapon(std::shared_ptr<ICardInfo> cardInfo, bool isPlayer, int round, ::Card* cardObject,
                     bool isGarage) override;
    void ActivateWeapon(ActivationState stage) override;
    void ActivateWeapon(SetupsScript::WeaponType kind) override;
    void DeactivateWeapon(SetupsScript::WeaponActionType actionType) override;

    void SetFastenerFree() { _equipment = nullptr; }
    // Frees the mount: no weapon, no card, no reservation; the weapon's object destroyed, the backing sprite
    // fades out. Nothing on a free mount.
    void BackCardFromFastener();
    // As BackCardFromFastener, keeping the card widget and the reservation.
    void ClearFasteners();
    // Shows the glue: the mount takes no weapon for the rest of the battle.
    void BlockFastener();
    void DoFadeParentFastener(float alpha, float duration);
    void SetScaleToStartValue();
    // The icon of the mount's action type (what the editor shows when its settings change).
    void ValidateIcon();

    std::shared_ptr<ICardInfo> GetCard() const override { return _card; }
    bool BotWillUseThisFastener() const override { return botWillUseThisFastener; }
    void BotWillUseThisFastener(bool reserved) override { botWillUseThisFastener = reserved; }
    engine::Vector3 StartScale() const { return localScale; }

protected:
    // Mount start: the backing sprite, the start scale and the hub; the backing sprite fades out.
    void Start() override;

private:
    void DestroyWeapon();

    engine::SpriteRenderer* parentSpriteRenderer = nullptr;
    BathFastenersHandler* _handler = nullptr;
    engine::Vector3 localScale = engine::Vector3::One();
    std::shared_ptr<ICardInfo> _card;
    bool botWillUseThisFastener = false;
};

} // namespace App::Battle
