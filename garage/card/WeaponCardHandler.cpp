/*
 * Fills a weapon card from two sources: the card record gives the kind and level, the weapon
 * settings row gives mana, duration and picture. Setup needs the Card to hold its card info
 * already, as the pointer is used unchecked.
 */
#include "garage/card/WeaponCardHandler.h"

#include "core/ICardInfo.h"
#include "garage/WeaponSetup.h"
#include "garage/card/Card.h"
#include "garage/card/CardCharacteristicViewHandler.h"
#include "garage/card/CardView.h"
#include "garage/drag/AbstractDrag.h"

void WeaponCardHandler::Setup() {
    const auto& card = *_card.GetCardInfo();
    const auto type = static_cast<App::SetupsScript::WeaponType>(card.GetCardType());
    // Looked up first, so a missing row throws before the card is changed.
    const auto& row = _card.GetWeaponSetup().Require(type);
    // Only the row's address is kept, so the row must outlive its use by the card.
    _card._view = &row;
    _card.handler->Setup(card, row.RoundDuration, row.Mana);
    _card.cardView->SetCardIcon(row.WeaponSprite);
    _card.cardView->SetBorder(card.GetLevel(), type);
}

void WeaponCardHandler::SetBattleDrag(const App::SetupsScript::WeaponView* weaponView,
                                      std::shared_ptr<ICardInfo> cardInfo,
                                      App::Battle::WeaponEquipingHandler* weaponEquipingHandler) {
    if (_card.drag) _card.drag->Setup(weaponView, std::move(cardInfo), weaponEquipingHandler);
}
