#pragma once
#include <memory>

#include "engine/Object.h"

namespace App::Battle {

class BathFastenersHandler;
class IVorrel;
class VorrelMoverHandler;
class VorrelStatsHandler;
class WeaponEquipingHandler;

// The bundle of one fighter's handlers, as every battle part reaches them, made empty with the
// fighter. Filled in this order: the equip service (the factory), the creature logic with its stats
// (SetupVorrel), the bath's mount hub (the factory), then at StartVorrel the stats reference and the
// mover. The bundle owns the mover and the creature logic; the rest are the fighter's components.
struct VorrelInfo {
    std::shared_ptr<VorrelMoverHandler> MoverHandler;
    VorrelStatsHandler* StatsHandler = nullptr;
    std::shared_ptr<IVorrel> Vorrel;
    engine::Ref<WeaponEquipingHandler> EquipingHandler;
    engine::Ref<::App::Battle::BathFastenersHandler> BathFastenersHandler;
    // While set, hits that are not close-distance hits are ignored.
    bool LongDistanceImmun = false;
    // While set, close-distance hits are ignored.
    bool CloseDistanceImmun = false;

    // The fighter's stats: the reference taken at StartVorrel, or before it the creature logic's own.
    VorrelStatsHandler* Stats() const;
};

} // namespace App::Battle
