/*
 * Passes the injected services on to the dialog's two parts when it starts, then reports the
 * opening.
 */
#include "progression/battlepass/BattlePassDialog.h"

#include "progression/battlepass/BattlePassProgressCounter.h"
#include "progression/battlepass/BattlePassRecycleListView.h"

namespace App::Dialogs::BattlePass {

void BattlePassDialog::Construct(Analytics::IAnalytics& analytics, const BattlePassPrizeContainer& prizeContainer,
                                 BattlePassUtility& passUtility) {
    _analytics = &analytics;
    _prizeContainer = &prizeContainer;
    _battlePassUtility = &passUtility;
}

void BattlePassDialog::Start() {
    Dialog::Start();
    // The header goes first: it may complete the current step and move the pass on, so the rows
    // built next already see that.
    if (auto* header = _progressCounter.Get()) header->Setup(*_battlePassUtility, *_prizeContainer);
    if (auto* list = _recycleListView.Get()) list->Setup();
    _analytics->SendEvent(SHOW_EVENT);
}

} // namespace App::Dialogs::BattlePass
