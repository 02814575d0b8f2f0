/*
 * Connects a boss cell's button with the boss fight. Setup must come first: it records the cell's
 * boss, against which the claimed and open states are judged, and attaches the tap. A tap opens
 * the boosters dialog and hands it a callback; only that callback goes on to the deck check and
 * then to the battle state.
 */
#include "progression/battlepass/BattlePassBossPrizeView.h"

#include "core/DataCollections.h"
#include "core/TutorialStepType.h"
#include "engine/GameObject.h"
#include "foundation/states/LoadLevelState.h"
#include "garage/deck/DeckUtils.h"
#include "garage/panels/FightToast.h"
#include "progression/boosters/BoostersDialog.h"
#include "sdk/localization/LocalizationManager.h"

namespace App::Dialogs::BattlePass {

using Tutorial::TutorialStepType;

void BattlePassBossPrizeView::Construct(Analytics::IAnalytics& analytics,
                                        CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                        CodeBase::Infrastructure::GameStateMachine& gameStateMachine,
                                        CodeBase::Infrastructure::IDataService& dataService,
                                        Library::Dialogs::DialogsContainer& dialogHelper) {
    _analytics = &analytics;
    _gameInfoService = &gameInfoService;
    _gameStateMachine = &gameStateMachine;
    _dataService = &dataService;
    _dialogHelper = &dialogHelper;
}

bool BattlePassBossPrizeView::BossBeaten() const {
    // Relies on BathType values rising in boss order. The current boss itself is not beaten yet:
    // with the current value at 3, a cell of 2 is beaten and a cell of 3 is not.
    return static_cast<int>(_boss) < static_cast<int>(_dataService->GetCurrentBoss());
}

void BattlePassBossPrizeView::Setup(const PrizeItems& prizeItems) {
    _boss = prizeItems.bossBathType;
    if (auto* button = bossFight.Get()) {
        // Clearing first keeps a repeated Setup from starting the transfer twice on one tap.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this] { TransferToBossFight(); });
    }
    // For an unbeaten boss this enables the button whether or not the cell is open, so
    // ChangeOpenState has to follow for a locked cell.
    ChangeClaimedState(BossBeaten());
}

void BattlePassBossPrizeView::ChangeClaimedState(bool claimed) {
    if (auto* button = bossFight.Get()) button->SetInteractable(!claimed);
    if (auto* mark = claimedIcon.Get()) {
        mark->Owner().SetActive(claimed);
        auto colour = mark->GetColor();
        colour.a = claimed ? 1.0f : 0.0f;
        mark->SetColor(colour);
    }
}

void BattlePassBossPrizeView::ChangeOpenState(bool active) {
    if (auto* mark = closeIcon.Get()) mark->Owner().SetActive(!active);
    if (auto* button = bossFight.Get()) {
        // Opening a cell must not make a beaten boss tappable again.
        button->SetInteractable(active && !BossBeaten());
        if (auto* image = button->GetComponent<engine::Image>()) image->SetSprite(active ? openedSprite : lockedSprite);
    }
}

void BattlePassBossPrizeView::OnDisable() {
    // Enabling the cell again doesn't restore the listener; Setup does.
    if (auto* button = bossFight.Get()) button->OnClick().RemoveAllListeners();
}

void BattlePassBossPrizeView::TransferToBossFight() {
    // The events record the tap itself, so they are sent even if the dialog is then closed or the
    // deck proves too small.
    _analytics->SendStartBossBattleEvent(START_EVENT, *_dataService->GetBathData());
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::BOSS_BUTTON_POINTER) {
        _analytics->SendEvent("tutor_boss_button_complete");
        _analytics->SendEvent("tutor_boss_complete");
    }
    auto* boosters = _dialogHelper->ShowBoostersDialog<Boosters::BoostersDialog>();
    if (!boosters) return;
    boosters->SetFightButton([self = engine::Ref<BattlePassBossPrizeView>(this)] {
        // The callback runs later, when the cell may be gone, so it holds a reference it can test
        // and reads the current boss at that moment.
        if (!self || static_cast<int>(self->_dataService->GetCurrentBoss()) > static_cast<int>(LAST_BOSS)) return;
        self->LoadBattleScene();
    });
}

void BattlePassBossPrizeView::LoadBattleScene() {
    if (ToastShow()) {
        if (toast && toastText) Library::CanvasNamespace::PlayFightToast(*toast, *toastText);
        return;
    }
    // Set before the state change, so the flag is already in place when the level starts to load.
    _gameInfoService->SetIsBossFight(true);
    _gameStateMachine->Enter<CodeBase::Infrastructure::States::LoadLevelState, std::string>(BattleScene);
}

bool BattlePassBossPrizeView::ToastShow() {
    // A deck of 4 is refused and one of 5 passes. A missing text field doesn't alter the answer,
    // so the fight stays blocked without a toast.
    if (DeckUtils(*_dataService).GetDeckSize() > MIN_DECK) return false;
    if (auto* text = toastText.Get()) text->SetText(sdk::LocalizationManager::GetTranslation(TOAST_TERM));
    return true;
}

} // namespace App::Dialogs::BattlePass
