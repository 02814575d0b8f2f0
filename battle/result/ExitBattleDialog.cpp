/*
 * Turns a confirmed leave into a finished battle: Exit resets the round counter, fires the signals
 * that end the fight and hides the dialog. Start wires the buttons and the game-over subscription,
 * which OnDisable drops again.
 */
#include "battle/result/ExitBattleDialog.h"

#include "battle/BattleViewController.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/ui/Button.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/IAnalytics.h"

namespace App::Battle {

void ExitBattleDialog::Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                 Analytics::IAnalytics* analytics) {
    _gameInfoService = &gameInfoService;
    _analytics = analytics;
}

void ExitBattleDialog::Start() {
    Dialog::Start();
    _gameOver = _signalBus->Subscribe<Signals::GameOverSignal>([this] { Hide(); });
    HideOnClick(stay.Get());
    if (auto* button = exit.Get()) button->OnClick().AddListener([this] { Exit(); });
}

void ExitBattleDialog::OnDisable() {
    // The bus is checked because the dialog may be disabled without one; the emptied handle keeps
    // no stale subscription.
    if (_signalBus) _signalBus->Unsubscribe(_gameOver);
    _gameOver = {};
}

void ExitBattleDialog::Exit() {
    // The round index is static and outlives this dialog, so it goes back to 1 here.
    BattleViewController::roundIndex() = 1;
    _signalBus->Fire(Signals::ClearSubscribersAfterFightSignal{});
    if (_analytics && _gameInfoService->IsBossFight())
        _analytics->SendEvent(
            Analytics::AmplitudeEvent::game_boss_end,
            {{engine::EnumName(Analytics::AmplitudePlacement::result), Analytics::AmplitudePlacementProperty::leave}});
    _signalBus->Fire(Signals::GameOverSignal{GIVE_UP_ENEMY_HEALTH, GIVE_UP_PLAYER_HEALTH});
    Hide();
}

} // namespace App::Battle
