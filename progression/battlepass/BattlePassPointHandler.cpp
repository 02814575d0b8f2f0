/*
 * Writes a step's number once, at setup, and picks its open or closed look on each update by
 * asking the pass utility again.
 */
#include "progression/battlepass/BattlePassPointHandler.h"

#include "progression/BattlePassUtility.h"

namespace App::Dialogs::BattlePass {

void BattlePassPointHandler::Setup(int itemIndex, BattlePassUtility& passUtility) {
    _itemIndex = itemIndex;
    _passUtils = &passUtility;
    // The index counts from 0 and the label from 1, so index 4 reads "5".
    if (auto* text = amountTextView.Get()) text->SetText(std::to_string(itemIndex + 1));
}

void BattlePassPointHandler::UpdateView() {
    if (!_passUtils) return;
    const bool complete = _passUtils->GetBattlePassStepComplete(_itemIndex);
    if (auto* image = icon.Get()) image->SetSprite(complete ? openClaimedPoint : nonOpen);
    if (auto* text = amountTextView.Get()) text->SetColor(complete ? openClaimedColor : nonOpenColor);
}

} // namespace App::Dialogs::BattlePass
