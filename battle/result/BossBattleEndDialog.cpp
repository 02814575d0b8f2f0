/*
 * Shows the win or lose view of a boss fight and, on a win, records the progress and grants the
 * reward. Construct supplies the analytics that Setup uses, while the data service comes from the
 * base dialog. Setup does all the saving and reporting at once, so the buttons only leave for the
 * main level. Each call of Setup with a win grants again, so it should be called once per fight.
 */
#include "battle/result/BossBattleEndDialog.h"

#include <algorithm>
#include <string>

#include "battle/FightUtils.h"
#include "core/BathType.h"
#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "foundation/ChestGrant.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"

namespace App::Battle {

using Analytics::AmplitudePlacement;
using Analytics::AmplitudePlacementProperty;
using SetupsScript::BathType;

void BossBattleEndDialog::Construct(CodeBase::Infrastructure::GameStateMachine* gameStateMachine,
                                    CodeBase::Infrastructure::CounterUtility& utility,
                                    Analytics::IAnalytics& analytics) {
    _gameStateMachine = gameStateMachine;
    _utility = &utility;
    _analytics = &analytics;
}

void BossBattleEndDialog::Start() {
    Dialog::Start();
    // Unassigned buttons are skipped, and the rest share one action.
    for (auto* button : {okWin.Get(), okLoose.Get(), _hideDialogButtonArea.Get()})
        if (button) button->OnClick().AddListener([this] { ToMain(); });
}

// Without a state machine a press does nothing.
void BossBattleEndDialog::ToMain() {
    if (_gameStateMachine)
        _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(PAYLOAD);
}

void BossBattleEndDialog::Setup(bool isWin) {
    _analytics->SendEvent(Analytics::AmplitudeEvent::ui_result_show);
    if (auto* view = winView.Get()) view->SetActive(isWin);
    if (auto* view = looseView.Get()) view->SetActive(!isWin);
    // Everything in this block belongs to a win; a loss goes straight to the final event.
    if (isWin) {
        _dataService->SetExtensionUnlock(Tutorial::Extension::X2_REWARD, true);
        // Past BOSS_6 the value one above it means that every boss is beaten; it never goes further.
        const int next =
            std::min(static_cast<int>(_dataService->GetCurrentBoss()) + 1, static_cast<int>(BathType::BOSS_6) + 1);
        _dataService->SetCurrentBoss(static_cast<BathType>(next));
        FightUtils::OnCompleteBossBattle(*_dataService);
        // The chest picture pulses after a 0.2 s delay, with -1 as the loop count so that it keeps
        // going.
        if (auto* picture = chest.Get())
            engine::TweenPunchScale(picture->GetTransform(), engine::Vector3::One() * 0.07f, 0.3f, 1, 0)
                ->SetDelay(0.2f)
                .SetLoops(-1);
        Chests::GrantChests(*_dataService, Chests::ChestType::MEGA, 1);
        _analytics->SendEvent(Analytics::AmplitudeEvent::ui_result_collect,
                              {{engine::EnumName(AmplitudePlacement::type), Chests::ChestType::MEGA}});
        // The current boss has already moved on, so next - 1 names the one just beaten: after
        // BOSS_6, next is one above it and the event reports BOSS_6.
        _analytics->SendEvent(Analytics::AmplitudeEvent::battle_pass_step_collect,
                              {{engine::EnumName(AmplitudePlacement::type), AmplitudePlacementProperty::boss},
                               {"Bosslvl", engine::EnumName(static_cast<BathType>(next - 1))}});
    }
    // Sent for both results, after the win's own events.
    _analytics->SendEvent(Analytics::AmplitudeEvent::game_boss_end,
                          {{engine::EnumName(AmplitudePlacement::result),
                            isWin ? AmplitudePlacementProperty::win : AmplitudePlacementProperty::loose}});
}

} // namespace App::Battle
