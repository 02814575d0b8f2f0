#pragma once
#include <vector>

#include "battle/equipment/EquipmentBase.h"

namespace App::Battle {

class BathFastenersHandler;
class Pluvik2D_Spawner;

// An item used once (a bomb, a sea mine): the equip service makes it at the own bath during the preparing
// phase, the creature holds it, and the bath hub starts it when the fight reaches the bath items. It is
// destroyed when its mount would stop it.
class OneActionEquipmentBase : public EquipmentBase {
public:
    std::vector<Pluvik2D_Spawner*> waterSpawner; // template data, may be empty

    // The base set-up, then every spawner's object goes to "Player" or "Enemy" by side.
    void SetupCollision(bool isPlayer) override;
    // The pre-start clip, if any; no sound.
    void PreStartAction() override;
    // The shoot clip, if any; a kind that needs a mount moves onto the first free one of its bath (none:
    // the item is destroyed). No one-action kind of the catalogue needs a mount.
    void StartAction() override;
    // The item is destroyed if it still exists.
    void StopAction() override;

protected:
    // The own bath's mount hub: the fighter's, or the one above the item.
    BathFastenersHandler* OwnHub() const;
};

} // namespace App::Battle
