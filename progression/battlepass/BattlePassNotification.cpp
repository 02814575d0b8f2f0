/*
 * Turns the prize state of the track into a blinking image. A fired signal leads through
 * UpdateNotify to CheckNotify, which walks the steps and ends in either ShowNotify or HideNotify.
 * The subscription follows the component's enabled state, while the tween sequence is kept between
 * calls so that a new blink can replace the old one.
 */
#include "progression/battlepass/BattlePassNotification.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

void BattlePassNotification::Construct(const BattlePassPrizeContainer& container, engine::SignalBus& signalBus,
                                       BattlePassUtility& battlePassUtility) {
    _container = &container;
    _signalBus = &signalBus;
    _battlePassUtility = &battlePassUtility;
    if (IsActiveAndEnabled()) Subscribe(); // enabled before it was injected
}

void BattlePassNotification::OnEnable() {
    if (_signalBus) Subscribe();
}

void BattlePassNotification::Subscribe() {
    _signalBus->Subscribe<EndGameDialog::BattlePassNotificationSignal>(*this, [this] { UpdateNotify(); });
}

void BattlePassNotification::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<EndGameDialog::BattlePassNotificationSignal>(*this);
}

bool BattlePassNotification::IsPrizesClaimed(int index, const PrizeItems& prizeItems) {
    // A step without a default prize has nothing to claim there, so its premium prize alone
    // decides.
    return (!prizeItems.needDefaultPrize || _battlePassUtility->IsPrizeClaimed(index)) &&
           _battlePassUtility->IsPremPrizeClaimed(index);
}

void BattlePassNotification::CheckNotify() {
    const auto& steps = _container->GetPrizeItemList();
    for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
        // With steps 0 and 1 complete and only step 0 claimed, i = 1 shows the mark; with both
        // claimed, i = 2 breaks out and the mark is hidden.
        if (!_battlePassUtility->GetBattlePassStepComplete(i)) break;
        if (steps[i].isBoss || IsPrizesClaimed(i, steps[i])) continue;
        ShowNotify();
        return;
    }
    HideNotify();
}

void BattlePassNotification::UpdateNotify() {
    HideNotify();
    CheckNotify();
}

void BattlePassNotification::ShowNotify() {
    auto* mark = notify.Get();
    if (!mark) return;
    if (_sequence) _sequence->Kill();
    mark->Owner().SetActive(true);
    _sequence = engine::MakeSequence();
    _sequence->Append(engine::TweenAlpha(*mark, 1, BLINK_HALF));
    _sequence->Append(engine::TweenAlpha(*mark, 0, BLINK_HALF));
    // A kill can come in mid-fade, so the callback sets the image back to transparent. It holds
    // its own Ref and checks it, as the image may be gone by then.
    _sequence->OnKill([mark = engine::Ref<engine::Image>(mark)] {
        if (!mark) return;
        auto colour = mark->GetColor();
        colour.a = 0;
        mark->SetColor(colour);
    });
    _sequence->SetLoops(-1, engine::LoopType::Restart);
    _sequence->SetLink(&Owner());
}

void BattlePassNotification::HideNotify() {
    if (auto* mark = notify.Get()) mark->Owner().SetActive(false);
}

} // namespace App::Dialogs::BattlePass
