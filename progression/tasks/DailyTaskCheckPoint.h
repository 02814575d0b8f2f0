#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/ui/PointerEvents.h"
#include "progression/TaskSetup.h"

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace App::Achievements {

// One checkpoint of the streak bar. The final one pays the streak's final prize: it shows its
// ready effect from the moment the bar sets it up as completed ("FinalPrizeIsReady" 1) until it
// is tapped; the tap grants its prize entry (its own kind and amount), shows the prize notice with
// the amount granted, and restarts the streak (DailyTasksClaimed 0) when the streak has reached
// the final checkpoint or gone past it. Taps on other checkpoints, or on one that is not ready, do
// nothing.
class DailyTaskCheckPoint : public engine::Component,
                            public engine::Injectable<DailyTaskCheckPoint>,
                            public engine::IPointerClickHandler {
public:
    static constexpr const char* FINAL_PRIZE_IS_READY = "FinalPrizeIsReady";
    static constexpr const char* FINAL_PRIZE_CLAIMED = "FinalPrizeClaimed";
    static constexpr int STREAK_LENGTH = 5;

    // Editor fields.
    engine::Image* icon = nullptr;
    engine::GameObject* readyEffect = nullptr;
    engine::Text* number = nullptr;
    engine::Text* dayText = nullptr;
    engine::GameObject* notification = nullptr;
    std::string readySprite;
    std::string notReadySprite;
    engine::Image* emptyBar = nullptr;
    engine::Image* fullBar = nullptr;
    bool isFinalCheckPoint = false;

    void Construct(Library::Dialogs::DialogsContainer& dialogsContainer, engine::SignalBus& signalBus,
                   CodeBase::Infrastructure::CounterUtility& counterUtility,
                   CodeBase::Infrastructure::IGameInfoService& gameInfo);

    // `taskCompleted`: the fill of the bar after this checkpoint, in tasks out of three.
    void Setup(bool isCompleted, int taskCompleted, CodeBase::Infrastructure::IDataService& dataService,
               const TaskPrizeInformation& prizeInformation, int64_t dailyTaskCompletedDays);
    void SetupFinalPrize(bool isCompleted);
    // Grants the final prize of the entry's kind and amount.
    void ClaimFinalPrize();
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Start() override;

private:
    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfo = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    std::optional<TaskPrizeInformation> _prizeInfo;
    int64_t _dailyTaskCompletedDays = 0;
};

} // namespace App::Achievements
