/*
 * Handles the two ways off the page of a lost battle. Enabling the page adds a click listener to
 * each button and keeps the returned ids; disabling it removes exactly those. Either click hides
 * the result screen's root and enters a scene through LoadLevelState, ok after discarding the
 * chest progress, restart after reporting to analytics and resetting the round counter.
 */
#include "battle/result/LoseView.h"

#include <string>

#include "battle/BattleViewController.h"
#include "core/CounterType.h"
#include "core/IDataService.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"

namespace App::Battle {

using CodeBase::Infrastructure::CounterType;

void LoseView::Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine, Analytics::IAnalytics& analytics,
                         CodeBase::Infrastructure::CounterUtility& utility) {
    _gameStateMachine = gameStateMachine;
    _analytics = &analytics;
    _utility = &utility;
}

void LoseView::OnEnable() {
    if (auto* ok = _okButton.Get()) _ok = ok->OnClick().AddListener([this] { LooseChest(); });
    if (auto* restart = _restartButton.Get()) _restart = restart->OnClick().AddListener([this] { StartBattle(); });
}

void LoseView::OnDisable() {
    if (auto* ok = _okButton.Get(); ok && _ok >= 0) ok->OnClick().RemoveListener(_ok);
    if (auto* restart = _restartButton.Get(); restart && _restart >= 0) restart->OnClick().RemoveListener(_restart);
    // -1 means "no listener", so a repeated disable, or one with a button that was absent, removes
    // nothing.
    _ok = _restart = -1;
}

void LoseView::Leave(const char* sceneName) {
    // The root is hidden even when there is no state machine; only the scene change is skipped
    // then.
    if (auto* parent = _parentDialog.Get()) parent->Owner().SetActive(false);
    if (_gameStateMachine)
        _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(sceneName);
}

void LoseView::LooseChest() {
    _utility->ClearExactMoney(CounterType::POINTS);
    _utility->ResetChest();
    Leave("Main");
}

void LoseView::StartBattle() {
    _analytics->SendEvent(
        Analytics::AmplitudeEvent::ui_result_close,
        {{engine::EnumName(Analytics::AmplitudePlacement::source), Analytics::AmplitudePlacementProperty::battle}});
    _analytics->SendStartBattleEvent(Analytics::AmplitudeEvent::game_start,
                                     Analytics::AmplitudePlacementProperty::result_screen,
                                     *_dataService->GetBathData());
    if (auto* parent = _parentDialog.Get()) parent->Owner().SetActive(false);
    // Must precede the scene change: the index is static, so the next battle would otherwise
    // inherit the round this one reached.
    BattleViewController::roundIndex() = 1;
    if (_gameStateMachine)
        _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(BattleScene);
}

} // namespace App::Battle
