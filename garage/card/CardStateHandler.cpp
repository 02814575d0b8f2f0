/*
 * Passes a card's state in the hand on to its drag, face and numbers through the Card it refers
 * to, which must outlive it. Whether the card can be paid for is worked out once and given to all
 * three, so they agree.
 */
#include "garage/card/CardStateHandler.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "garage/WeaponView.h"
#include "garage/card/Card.h"
#include "garage/card/CardCharacteristicViewHandler.h"
#include "garage/card/CardView.h"
#include "garage/drag/AbstractDrag.h"

void CardStateHandler::UpdateCardUsing(int mana) {
    const auto* view = _card.View();
    // Thrown before anything is told, so the card's look stays unchanged.
    if (!view) throw std::logic_error("only a weapon card has a mana cost: '" + _card.Owner().Path() + "'");
    // Exact mana is enough: 3 mana pays a cost of 3 but not of 4.
    const bool usable = mana >= view->Mana;
    if (_card.drag) _card.drag->SetMana(usable);
    _card.cardView->ChangeStateOfParticles(usable);
    _card.handler->SetupManaCost(usable);
}

void CardStateHandler::ShowCardFront() { _card.cardView->ChangeCardState(true); }

void CardStateHandler::ShowBackside() { _card.cardView->ChangeCardState(false); }

// Holds until the next UpdateCardUsing, which sets the glow by mana again.
void CardStateHandler::ChangeActivationStatePArticle(bool active) { _card.cardView->ChangeStateOfParticles(active); }

void CardStateHandler::SetCardPosition() {
    if (auto* rect = _card.cardView->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}
