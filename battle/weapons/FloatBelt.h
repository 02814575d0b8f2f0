#pragma once
#include "battle/equipment/EquipmentBase.h"

namespace App::Battle {

// The float belt, a defence item: when its scene starts it moves itself onto the bath's belt mount, at 0.65
// scale. In battle the mount is the own fighter's bath hub's; in the garage showcase, the hub's above it.
class FloatBelt final : public EquipmentBase {
public:
    static constexpr float SCALE = 0.65f;
    engine::Vector3 pos, scale; // never read

protected:
    void Start() override;
};

// The lifebuoy, a defence item with no behaviour of its own (its health bonus is the equip service's).
class Lifebouy final : public EquipmentBase {};

} // namespace App::Battle
