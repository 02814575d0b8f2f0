/*
 * Fills a card widget with a bath's numbers, picture and frame, taken from the card's info and its
 * BathSetup row, and sets up or disables the widget's drag.
 */
#include "garage/card/BathCardHandler.h"

#include <stdexcept>

#include "core/ICardInfo.h"
#include "garage/BathSetup.h"
#include "garage/card/Card.h"
#include "garage/card/CardCharacteristicViewHandler.h"
#include "garage/card/CardView.h"
#include "garage/drag/AbstractDrag.h"

void BathCardHandler::Setup() {
    const auto& card = *_card.GetCardInfo();
    // The zeros are the work duration and mana, which the view handler hides for a bath.
    _card.handler->Setup(card, 0, 0);
    const auto type = static_cast<App::SetupsScript::BathType>(card.GetCardType());
    const auto* row = _card.GetBathSetup().GetBathByType(type);
    // A missing row stops the set-up after the numbers are written but before the picture and
    // frame change.
    if (!row)
        throw std::out_of_range("BathSetup has no row for the bath kind " + std::to_string(card.GetCardType()) +
                                ": add one");
    _card.cardView->SetCardIcon(row->BathIcon());
    _card.cardView->SetBathBorder(card.GetLevel());
    _card.cardView->EnableIconBack(false);
}

void BathCardHandler::SetBathDrag(std::shared_ptr<ICardInfo> cardInfo, engine::Transform* target, bool clone) {
    if (!_card.drag) return;
    if (!target) _card.drag->SetEnabled(false);
    else _card.drag->Setup(std::move(cardInfo), clone, target);
}
