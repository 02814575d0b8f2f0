#pragma once
#include <string>

#include "core/BathType.h"
#include "core/BattlePassPrizeContainer.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/states/GameStateMachine.h"
#include "services/analytics/IAnalytics.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Dialogs::BattlePass {

// The boss cell of a boss step. Its fight button opens the boosters dialog, whose own fight button
// starts the fight against the current boss (whichever open boss cell was tapped), unless every
// boss is beaten; a battle deck of 4 cards or fewer shows the toast instead and starts nothing,
// and then no boss flag is left set. A beaten boss's cell shows its claimed mark and cannot be tapped.
class BattlePassBossPrizeView : public engine::Component, public engine::Injectable<BattlePassBossPrizeView> {
public:
    static constexpr const char* BattleScene = "BattleScene";
    static constexpr const char* START_EVENT = "game_boss_start";
    static constexpr const char* TOAST_TERM = "TOAST_WITHOUT_WEAPONS";
    static constexpr int MIN_DECK = 4; // a deck this small cannot fight
    static constexpr SetupsScript::BathType LAST_BOSS = SetupsScript::BathType::BOSS_6;

    // Editor fields.
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Text> toastText, needBattlesAmount;
    engine::Ref<engine::Button> bossFight;
    engine::Ref<engine::Image> closeIcon, claimedIcon;
    std::string lockedSprite, openedSprite;

    void Construct(Analytics::IAnalytics& analytics, CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   CodeBase::Infrastructure::GameStateMachine& gameStateMachine,
                   CodeBase::Infrastructure::IDataService& dataService,
                   Library::Dialogs::DialogsContainer& dialogHelper);

    void Setup(const PrizeItems& prizeItems);
    void ChangeClaimedState(bool claimed);
    void ChangeOpenState(bool active);
    void TransferToBossFight();
    // The fight, or the toast when the deck is too small.
    void LoadBattleScene();
    // Whether the deck is too small; then the toast's text is set.
    bool ToastShow();

protected:
    void OnDisable() override;

private:
    bool BossBeaten() const;

    Analytics::IAnalytics* _analytics = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CodeBase::Infrastructure::GameStateMachine* _gameStateMachine = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    Library::Dialogs::DialogsContainer* _dialogHelper = nullptr;
    SetupsScript::BathType _boss = SetupsScript::BathType::NONE;
};

} // namespace App::Dialogs::BattlePass
