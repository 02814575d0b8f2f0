/*
 * Shows one prize and lets the player claim it with a tap. Setup only stores what to show, so
 * UpdateView has to follow it before the cell looks right. Drawing and claiming both ask the pass
 * utility for the step's state and keep no copy of it.
 */
#include "progression/battlepass/BattlePassPrizeView.h"

#include <string>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

void BattlePassPrizeView::Construct(engine::SignalBus& signalBus,
                                    CodeBase::Infrastructure::IGameInfoService& infoService,
                                    Analytics::IAnalytics& analytics) {
    _signalBus = &signalBus;
    _infoService = &infoService;
    _analytics = &analytics;
}

void BattlePassPrizeView::Setup(const PrizeItem& prizeItem, int prizeIndex, bool prem, BattlePassUtility& passUtility) {
    // Only a pointer is kept, so the prize item must stay alive for as long as the cell uses it.
    _prizeItem = &prizeItem;
    _prizeIndex = prizeIndex;
    _prem = prem;
    _passUtility = &passUtility;
}

bool BattlePassPrizeView::Claimed() const {
    return _prem ? _passUtility->IsPremPrizeClaimed(_prizeIndex) : _passUtility->IsPrizeClaimed(_prizeIndex);
}

void BattlePassPrizeView::UpdateView() {
    if (!_prizeItem) return;
    if (auto* image = icon.Get()) image->SetSprite(_prizeItem->prizeIcon);
    if (auto* label = title.Get()) label->SetText(std::string(engine::EnumName(_prizeItem->prizeType)));
    if (auto* value = amount.Get()) value->SetupCharacteristic(std::to_string(_prizeItem->GetAmount()));
    const bool claimed = Claimed();
    const bool complete = _passUtility->GetBattlePassStepComplete(_prizeIndex);
    if (auto* mark = readyToClaimIcon.Get()) mark->Owner().SetActive(complete && !claimed);
    if (auto* mark = claimedIcon.Get()) mark->Owner().SetActive(claimed);
    if (auto* back = claimedBackground.Get()) back->Owner().SetActive(claimed);
    if (auto* filling = barFilling.Get()) filling->Owner().SetActive(complete);
    if (auto* image = icon.Get()) {
        auto colour = image->GetColor();
        // Full alpha is written back too, because a reused cell may still be at 0.5 from a claimed
        // prize.
        colour.a = claimed ? CLAIMED_ICON_ALPHA : 1.0f;
        image->SetColor(colour);
    }
    if (auto* value = amount.Get()) value->SetColor(!claimed);
}

void BattlePassPrizeView::SetVisibility(bool isVisible) {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
        group->SetInteractable(isVisible);
    }
}

void BattlePassPrizeView::OnPointerClick(engine::PointerEventData&) { Claim(); }

void BattlePassPrizeView::Claim() {
    if (!_prizeItem) return;
    // A cell hidden by SetVisibility is still an active object, so it is turned away here. Without
    // a canvas group this check is skipped.
    if (auto* group = _canvasGroup.Get(); group && !group->Interactable()) return;
    if (!_passUtility->GetBattlePassStepComplete(_prizeIndex) || Claimed()) return;
    _passUtility->ApplyPrize(*_prizeItem, _prizeIndex, _prem, *_infoService, *_signalBus, *_analytics);
    UpdateView();
    // Fired last, so that listeners which check the prizes again run after the claim has been
    // applied.
    _signalBus->Fire<EndGameDialog::BattlePassNotificationSignal>();
}

} // namespace App::Dialogs::BattlePass
