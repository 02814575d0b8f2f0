#pragma once
#include "core/IGameInfoService.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/Dialog.h"

namespace engine {
class Button;
}

namespace App::Battle {

// The confirmation asked when the player leaves a battle whose first fight has begun. Staying closes
// it. Exiting gives the battle up through the battle's one end-of-battle operation (GameOverSignal
// with the enemy ahead): that operation counts the one loss, sends the result screen its loss and
// ignores any later end, so leaving in a fight or in a later preparation ends the battle exactly as
// a lost fight does. In a boss fight the leave is reported ("game_boss_end" "leave") at that moment.
// The dialog closes itself when the battle ends by itself while it is open.
class ExitBattleDialog : public engine::DerivedInjectable<ExitBattleDialog, Library::Dialogs::Dialog> {
public:
    static constexpr int64_t GIVE_UP_ENEMY_HEALTH = 100;
    static constexpr int64_t GIVE_UP_PLAYER_HEALTH = 50;

    // Editor fields.
    engine::Ref<engine::Button> exit, stay;

    void Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService, Analytics::IAnalytics* analytics);

    void Exit();

protected:
    void Start() override;
    void OnDisable() override;

private:
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    engine::SignalSubscription _gameOver;
};

} // namespace App::Battle
