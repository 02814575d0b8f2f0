#pragma once
#include <cstdint>

#include "core/BoosterType.h"
#include "core/ChestTypes.h"
#include "core/TaskTypes.h"

namespace engine {
class SignalBus;
}

namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure

namespace App::Achievements {

// Grants the prize of a task or of the daily streak. Made for each claim.
//   MONEY                    soft money through the counters (fires ChangeMoneySignal)
//   SMALL_CHEST..GIGA_CHEST  that many unplaced chests of kind MINI..GIGA; the chest slots are
//                            refreshed (UpdateChestSlotsSignal)
//   *_BOOSTER                that many boosters of the kind
//   CARD                     that many level-1 weapon cards, each of a random kind, into the
//                            collection and the new cards of the run (NewCardsSignal)
//   NONE                     nothing
class ClaimerTaskReward {
public:
    ClaimerTaskReward(CodeBase::Infrastructure::IDataService& dataService,
                      CodeBase::Infrastructure::CounterUtility& counterUtility, engine::SignalBus& signalBus,
                      CodeBase::Infrastructure::IGameInfoService& gameInfo)
        : _dataService(dataService), _counterUtility(counterUtility), _signalBus(signalBus), _gameInfo(gameInfo) {}

    void Claim(PrizeType prizeType, int64_t amount);
    void ClaimMoney(int64_t amount);
    void ClaimChest(Chests::ChestType chestType, int amount);
    void ClaimBooster(Boosters::BoosterType boosterType, int amount);
    void ClaimCards(int amount);

private:
    CodeBase::Infrastructure::IDataService& _dataService;
    CodeBase::Infrastructure::CounterUtility& _counterUtility;
    engine::SignalBus& _signalBus;
    CodeBase::Infrastructure::IGameInfoService& _gameInfo;
};

} // namespace App::Achievements
