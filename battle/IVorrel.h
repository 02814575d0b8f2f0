#pragma once
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure

namespace App::Battle {

class ICardsHandler;
class IEquipment;
class VorrelController;
class VorrelStatsHandler;

// A fighter's creature logic, which differs by side: PlayerVorrel or BotVorrel. It fixes the
// fighter's starting health and mana and raises health, maximum health and attack whenever a
// weapon is equipped.
class IVorrel {
public:
    virtual ~IVorrel() = default;

    virtual VorrelStatsHandler* GetStatsHandler() = 0;
    // The side's zero, battle and start points of the scene's battle points.
    virtual engine::Transform* GetEndBattlePoint() = 0;
    virtual engine::Transform* GetBattlePoint() = 0;
    virtual engine::Transform* GetStartPoint() = 0;
    virtual void Setup(VorrelController& controller) = 0;
    // Hears every weapon the bath's mounts set up.
    virtual void ListenToFasteners(VorrelController& controller) = 0;
    virtual void WeaponEquipped(IEquipment* view, bool hasFastener, int level) = 0;
    virtual void SetCardsHandler(ICardsHandler* cardsHandler) = 0;
    // The enemy plays its chosen cards (nothing for the player, who drags them).
    virtual void AutoEquippingVorrel() = 0;
    // The enemy chooses this round's cards.
    virtual void RandomizeCardsForCurrentRound() = 0;
    // Makes the stats handler with the side's start health and mana.
    virtual void Initialize(CodeBase::Infrastructure::CounterUtility& counterUtility,
                            CodeBase::Infrastructure::IDataService& dataService,
                            CodeBase::Infrastructure::IGameInfoService& gameInfoService) = 0;
    // The enemy's cards turn face down again.
    virtual void HideOpenedCards() = 0;
    // Some mount holds a close-distance weapon.
    virtual bool CanMove() = 0;
    virtual bool IsPlayer() const = 0;
};

} // namespace App::Battle
