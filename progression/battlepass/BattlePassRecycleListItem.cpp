/*
 * Fills one reused row for the step at a given index. The cells are set up first and switched
 * between the boss and the ordinary look; then the step's completion is settled, and the
 * background, badge, boss cell and bar take their state from it. Since a row may have shown
 * another step before, both looks are set each time, on or off.
 */
#include "progression/battlepass/BattlePassRecycleListItem.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/BattlePassUtility.h"
#include "progression/battlepass/BattlePassBossPrizeView.h"
#include "progression/battlepass/BattlePassPointHandler.h"
#include "progression/battlepass/BattlePassPrizeView.h"
#include "progression/battlepass/BattlePassProgressBar.h"

namespace App::Dialogs::BattlePass {

void BattlePassRecycleListItem::Construct(const BattlePassPrizeContainer& container,
                                          BattlePassUtility& battlePassUtility) {
    _container = &container;
    _battlePassUtility = &battlePassUtility;
}

void BattlePassRecycleListItem::Setup(const PrizeItems& prizeItem, int index) {
    _prizeIndex = index;
    auto& pass = *_battlePassUtility;
    if (prizeItem.isBoss) {
        if (auto* boss = bossPrizeView.Get()) boss->Setup(prizeItem);
    } else {
        if (auto* free = defaultPrizeView.Get()) {
            free->Setup(prizeItem.defaultPrize, index, false, pass);
            free->UpdateView();
        }
        if (auto* vip = vipPrizeView.Get()) {
            vip->Setup(prizeItem.vipPrize, index, true, pass);
            vip->UpdateView();
        }
    }
    // The boss's step has its number on the track like every other.
    if (auto* point = pointHandler.Get()) point->Setup(index, pass);
    // The boss cell is switched off as an object, while the prize cells stay active and are only
    // made transparent and deaf to taps.
    if (auto* boss = bossPrizeView.Get()) boss->Owner().SetActive(prizeItem.isBoss);
    if (auto* free = defaultPrizeView.Get()) free->SetVisibility(prizeItem.needDefaultPrize && !prizeItem.isBoss);
    if (auto* vip = vipPrizeView.Get()) vip->SetVisibility(!prizeItem.isBoss);

    // Has to come before the reads below, which would otherwise show a step just reached as
    // incomplete.
    if (pass.GetBattlePassStepProgress(index) >= prizeItem.needBattles) pass.SetBattlePassStepComplete(index);
    const bool complete = pass.GetBattlePassStepComplete(index);
    if (auto* background = _background.Get()) background->Owner().SetActive(complete);
    if (auto* point = pointHandler.Get()) point->UpdateView();
    // A boss step has no prize cells in use; its claim is kept under the default prize's flag for
    // the same index.
    if (auto* boss = bossPrizeView.Get()) boss->ChangeOpenState(complete && !pass.IsPrizeClaimed(index));
    if (auto* bar = progressBar.Get()) bar->Setup(index, pass, *_container);
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetSizeDelta({rect->SizeDelta().x, 0});
}

} // namespace App::Dialogs::BattlePass
