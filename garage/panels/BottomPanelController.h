#pragma once
#include <string>

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "foundation/runtime/IRoutineRunner.h"
#include "foundation/states/GameStateMachine.h"
#include "garage/panels/AbstractPanelController.h"
#include "garage/panels/IBoostersScreen.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/DialogsContainer.h"

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine

namespace Library::CanvasNamespace {

// The bottom panel: the fight button's road into a battle and the battle-pass button. The deck is
// checked first: a deck of MIN_DECK cards or fewer shows the toast, and then nothing is spent, sent
// or cleared. Otherwise the boosters are chosen (IBoostersScreen), "game_start" is sent, the
// boss-fight and double-cards flags are cleared and "BattleScene" loads through LoadLevelState.
class BottomPanelController : public AbstractPanelController,
                              public CodeBase::Infrastructure::IRoutineRunner,
                              public engine::Injectable<BottomPanelController> {
public:
    static constexpr const char* BattleScene = "BattleScene";
    static constexpr const char* TOAST_TERM = "TOAST_WITHOUT_WEAPONS";
    static constexpr int MIN_DECK = 4; // a deck this small cannot fight

    // Editor fields.
    engine::Button* RandomFight = nullptr;
    engine::Button* BossFight = nullptr;
    engine::GameObject* toast = nullptr;
    engine::Text* toastText = nullptr;

    void Construct(Library::Dialogs::DialogsContainer& dialogHelper, engine::SignalBus& signalBus,
                   CodeBase::Infrastructure::GameStateMachine& gameStateMachine,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   CodeBase::Infrastructure::IDataService& dataService, App::Analytics::IAnalytics& analytics,
                   App::Garage::IBoostersScreen* boostersScreen);

    // The battle, or the toast when the deck is too small.
    void LoadBattleScene();
    // Whether the deck is too small; then the toast's text is set.
    bool ToastShow();

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopAllRoutines() override;
    void StopRoutine(const engine::RoutineHandle& handle) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Fight();
    // After the boosters: the analytics, the flags, the tutorial, the battle.
    void StartBattle();
    void ShowToast();

    Library::Dialogs::DialogsContainer* _dialogHelper = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    App::Analytics::IAnalytics* _analytics = nullptr;
    App::Garage::IBoostersScreen* _boostersScreen = nullptr;
};

} // namespace Library::CanvasNamespace
