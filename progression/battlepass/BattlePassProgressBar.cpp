/*
 * Works out how full the two halves of a row's bar are from the state of the row's own step and
 * its neighbours.
 */
#include "progression/battlepass/BattlePassProgressBar.h"

#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

void BattlePassProgressBar::Setup(int index, BattlePassUtility& passUtility,
                                  const BattlePassPrizeContainer& prizeContainer) {
    _index = index;
    _passUtility = &passUtility;
    _prizeContainer = &prizeContainer;
    SetBars();
}

float BattlePassProgressBar::Ratio(int step) const {
    const int need = _prizeContainer->GetPrizeItemList().at(step).needBattles;
    const auto progress = static_cast<float>(_passUtility->GetBattlePassStepProgress(step));
    return need > 0 ? progress / static_cast<float>(need) : 1.0f;
}

void BattlePassProgressBar::SetBars() {
    const int i = _index;
    const bool last = i + 1 >= _prizeContainer->Count();
    auto& pass = *_passUtility;
    float left = 0, right = 0;
    if (!last && pass.GetBattlePassStepComplete(i + 1)) {
        left = right = 1;
    } else if (pass.GetBattlePassStepComplete(i)) {
        left = 1;
        // Step i + 1 is in progress: 3 of 10 battles give 0.3 / 0.5 = 0.6 here. From 5 battles on
        // this is 1 or more, and row i + 1's left part carries on: 8 of 10 give (0.8 - 0.5) / 0.5
        // = 0.6 there.
        right = last ? 0 : Ratio(i + 1) / 0.5f;
    } else {
        right = 0;
        left = i > 0 && pass.GetBattlePassStepComplete(i - 1) ? (Ratio(i) - 0.5f) / 0.5f : 0;
    }
    if (i == 0) left = 0;
    if (last) right = 0;
    if (auto* bar = _leftBarFilling.Get()) bar->SetFillAmount(left);
    if (auto* bar = _rightBarFilling.Get()) bar->SetFillAmount(right);
}

} // namespace App::Dialogs::BattlePass
