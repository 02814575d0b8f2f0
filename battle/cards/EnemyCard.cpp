/*
 * Keeps a slot's card widget, its back and its two flags in step as it is filled, turned up and
 * freed. Init has to run before Setup, because Setup fills cardCurrent and only Init assigns that.
 */
#include "battle/cards/EnemyCard.h"

#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "garage/card/Card.h"

namespace App::Battle {

namespace {
void FadeBack(engine::Image* back, bool shown) {
    if (!back) return;
    back->Owner().SetActive(shown);
    engine::TweenAlpha(*back, shown ? 1.0f : 0.0f, EnemyCard::FADE_SECONDS);
}
} // namespace

void EnemyCard::Init() {
    FadeBack(backImg, true);
    cardCurrent = card;
    _faceUp = false;
}

void EnemyCard::Setup(std::shared_ptr<ICardInfo> cardInfo) {
    if (cardCurrent) cardCurrent->Setup(std::move(cardInfo));
    cardWillUse = true;
}

void EnemyCard::Show() {
    if (card) card->Owner().SetActive(true);
    FadeBack(backImg, false);
    _faceUp = true;
}

void EnemyCard::Hide() {
    if (card) card->Owner().SetActive(false);
    FadeBack(backImg, true);
    // From here until the next Setup, EnemyCardHandler::SetCardUsedGraphic passes this slot over.
    cardWillUse = false;
    _faceUp = false;
}

} // namespace App::Battle
