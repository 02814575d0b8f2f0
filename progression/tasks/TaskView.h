#pragma once
#include <memory>

#include "core/TaskInfo.h"
#include "core/TaskTypes.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "progression/TaskSetup.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace App::Achievements {

// One row of the tasks screen, on the daily and the eternal row templates: the task's icon, title,
// progress and prize, and its claim button while it is completed. A collected daily task shows the
// collected mark instead and keeps it until the next renewal.
//
// Claiming plays "ui_upgrd_01", sends "daily_collect" or "achievement_collect", keeps the day's book
// for a daily task (the third collected one completes the set: "daily-all_collect" with
// "day count", DailyTasksClaimed + 1 and DailyTaskReadyToClaim), grants the prize, makes an
// achievement count again towards a larger target for a larger prize, writes the tasks and fires
// UpdateItemsInListSignal so that the screen rebuilds its rows.
class TaskView : public engine::Component, public engine::Injectable<TaskView> {
public:
    static constexpr const char* CLAIM_SOUND = "ui_upgrd_01";

    // Editor fields.
    engine::Image* taskIcon = nullptr;
    engine::Image* prizeIcon = nullptr;
    engine::Image* progressBar = nullptr;
    engine::Text* title = nullptr;
    engine::Text* progressText = nullptr;
    engine::Button* completeTaskButton = nullptr;
    engine::GameObject* taskComleted = nullptr;
    engine::Text* prizeAmount = nullptr;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                   CodeBase::Infrastructure::CounterUtility& counterUtility, Analytics::IAnalytics& analytics,
                   Library::Audio::SoundPlayer& soundPlayer, CodeBase::Infrastructure::IGameInfoService& gameInfo,
                   const TaskSetup& taskSetup);

    // Shows the first stored task of the kind. A kind without a catalogue row or a stored task is a
    // std::logic_error (the screen shows only tasks it can set up).
    void Setup(TaskType type);
    // Nothing unless the shown task is completed, so a second tap before the rows rebuild grants
    // nothing more.
    void ClaimPrize();
    // The daily book of a collected daily task.
    void UpdateDailyTasks();
    engine::GameObject& GetObject() { return Owner(); }
    const std::shared_ptr<DAO::TaskInfo>& Shown() const { return _taskInfo; }

protected:
    // A row handed back to the list's pool loses its claim binding and hides the button.
    void OnDisable() override;

private:
    void HideClaimButton();

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfo = nullptr;
    const TaskSetup* _taskSetup = nullptr;
    std::shared_ptr<DAO::TaskInfo> _taskInfo;
};

} // namespace App::Achievements
