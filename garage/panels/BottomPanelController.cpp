/*
 * Leads from the fight button to the battle scene and refuses decks that are too small. A press
 * goes through Fight, the optional boosters screen, StartBattle and LoadBattleScene.
 * LoadBattleSceneSignal enters at the last of these, so it skips the boosters, the analytics and
 * the flags but not the deck check.
 */
#include "garage/panels/BottomPanelController.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "foundation/states/LoadLevelState.h"
#include "garage/deck/DeckUtils.h"
#include "garage/panels/FightToast.h"
#include "sdk/localization/LocalizationManager.h"

namespace Library::CanvasNamespace {

using App::Tutorial::TutorialStepType;

void BottomPanelController::Construct(Library::Dialogs::DialogsContainer& dialogHelper, engine::SignalBus& signalBus,
                                      CodeBase::Infrastructure::GameStateMachine& gameStateMachine,
                                      CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                      CodeBase::Infrastructure::IDataService& dataService,
                                      App::Analytics::IAnalytics& analytics,
                                      App::Garage::IBoostersScreen* boostersScreen) {
    _dialogHelper = &dialogHelper;
    _signalBus = &signalBus;
    _gameStateMachine = &gameStateMachine;
    _gameInfoService = &gameInfoService;
    _dataService = &dataService;
    _analytics = &analytics;
    _boostersScreen = boostersScreen;
}

void BottomPanelController::Start() {
    _signalBus->Subscribe<App::Signals::LoadBattleSceneSignal>(*this, [this] { LoadBattleScene(); });
    SetupButton(RandomFight, [this] { Fight(); });
    SetupButton(BossFight, [this] { _dialogHelper->ShowBattlePassDialog(); });
}

// The signal bus may not be set yet when the panel is disabled, hence the check.
void BottomPanelController::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<App::Signals::LoadBattleSceneSignal>(*this);
}

void BottomPanelController::Fight() {
    // The deck is checked before the boosters screen opens, so no booster is chosen for a battle
    // that cannot start.
    if (ToastShow()) return ShowToast();
    // The battle starts from the screen's callback; without a screen it starts directly.
    if (_boostersScreen) _boostersScreen->ShowBoostersThenFight([this] { StartBattle(); });
    else StartBattle();
}

// The bath data is dereferenced for the event, so it must exist by now.
void BottomPanelController::StartBattle() {
    _analytics->SendStartBattleEvent("game_start", App::Analytics::AmplitudePlacementProperty::main,
                                     *_dataService->GetBathData());
    // Both flags are cleared before the scene loads, so values left from an earlier battle do not
    // carry over.
    _gameInfoService->SetIsBossFight(false);
    _gameInfoService->SetDoubleCardsInRound(false);
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::RANDOM_BATTLE_POINTER_HELP)
        _signalBus->Fire<App::Signals::CompleteTutorialSignal>();
    LoadBattleScene();
}

bool BottomPanelController::ToastShow() {
    // With MIN_DECK at 4, four cards give the toast and five may fight.
    if (DeckUtils(*_dataService).GetDeckSize() > MIN_DECK) return false;
    if (toastText) toastText->SetText(sdk::LocalizationManager::GetTranslation(TOAST_TERM));
    return true;
}

void BottomPanelController::LoadBattleScene() {
    // Checked again here because the signal arrives without passing through Fight.
    if (ToastShow()) return ShowToast();
    _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(BattleScene);
}

void BottomPanelController::ShowToast() {
    if (toast && toastText) PlayFightToast(*toast, *toastText);
}

// The three routine methods open Component's own to IRoutineRunner users. The Component:: prefix
// is needed: without it each would call itself.
engine::RoutineHandle BottomPanelController::StartRoutine(engine::Routine routine) {
    return Component::StartRoutine(std::move(routine));
}

void BottomPanelController::StopAllRoutines() { Component::StopAllRoutines(); }

void BottomPanelController::StopRoutine(const engine::RoutineHandle& handle) { Component::StopRoutine(handle); }

} // namespace Library::CanvasNamespace
