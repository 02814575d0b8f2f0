#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/equipment/EquipmentBase.h"

namespace App::Battle {

class IVorrelController;

// The base of anti-freeze items: started (by its stage, UseWeapon or the battle's AntiFreezeState event) it
// plays its shoot clip and sound and sends a fighter charging at the other one: its own fighter with
// moveToVorrOrNot, the other fighter without. Stopped, it plays its "can't work" clip. Its clips' events
// may show and hide its effect.
class AntiFreezeWeaponBase : public EquipmentBase {
public:
    // Template data.
    std::string cantWork; // clip
    engine::GameObject* effect = nullptr;
    bool moveToVorrOrNot = true;

    // isAttack starts the item, otherwise it stops.
    void UseWeapon(bool isAttack) override;
    void StartAction() override;
    void StopAction() override;
    virtual void ShowEffect();
    virtual void StopEffect();

    IVorrelController* AnotherVorr() const { return anotherVorr; }
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    // The base's creation handler; the item listens to AntiFreezeState for as long as it exists.
    void Awake() override;
    // In a battle: the other fighter.
    void Start() override;

private:
    IVorrelController* anotherVorr = nullptr;
};

// Reads an anti-freeze item's template data: the base's, then "cantWork", "moveToVorrOrNot" and an effect
// child. The shoot clip and its sound are required.
void ReadAntiFreezeData(const nlohmann::json& data, AntiFreezeWeaponBase& item);

} // namespace App::Battle
