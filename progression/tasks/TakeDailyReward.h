#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "progression/TaskAndAchievementsUtility.h"

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "progression/TaskSetup.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace App::Achievements {

// The button that takes the prize of a completed daily set: not interactable while fewer than
// three of the day's tasks are collected, claimable once the third is (DailyTaskReadyToClaim, or
// on opening when the prize was not taken), taken afterwards until the next renewal. The prize is
// the streak's entry of the set (DailyTasksClaimed - 1, held inside the list).
class TakeDailyReward : public engine::Component, public engine::Injectable<TakeDailyReward> {
public:
    // Editor fields.
    engine::Button* take = nullptr;
    engine::Image* takeButtonView = nullptr;
    std::string active;
    std::string inActive;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::CounterUtility& counterUtility,
                   CodeBase::Infrastructure::IGameInfoService& gameInfo,
                   const DailyTaskPrizeSetup& dailyTaskPrizeSetup);

    // The claimable look; the prize is marked as waiting.
    void Setup();
    void SetRewardTaken();
    // Nothing unless the day's set is complete and its prize not taken yet.
    void Claim();

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfo = nullptr;
    const DailyTaskPrizeSetup* _dailyTaskPrizeSetup = nullptr;
    std::optional<TaskAndAchievementsUtility> _utility;
};

} // namespace App::Achievements
