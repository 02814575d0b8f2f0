/*
 * Moves card records between the draw pile, the hand and the fold pile, and keeps the hand's
 * widgets in line with the mana. SetWeaponEquippingHandler deals the first cards and AddNextCard
 * tops the hand up; in between, signals report mana changes, folded records and removed widgets.
 * Records are compared by pointer, not by content, so two equal cards in a deck stay distinct, and
 * a record must remain the same object on its way from pile to widget and back.
 */
#include "battle/cards/PlayerCardsHandler.h"

#include <algorithm>
#include <string>

#include "battle/CustomEventManager.h"
#include "battle/WeaponEquipingHandler.h"
#include "core/CardInfo.h"
#include "core/DataCollections.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "core/TutorialStepType.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/container/DiContainer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "garage/WeaponSetup.h"
#include "garage/card/Card.h"
#include "garage/card/CardStateHandler.h"
#include "garage/card/WeaponCardHandler.h"

namespace App::Battle {

namespace {
constexpr float DEAL_FADE_SECONDS = 0.5f;
constexpr float REFILL_SHOW_DELAY = 0.3f;

bool Holds(const ICardsHandler::CardList& list, const std::shared_ptr<ICardInfo>& card) {
    return std::find(list.begin(), list.end(), card) != list.end();
}
} // namespace

void PlayerCardsHandler::Construct(engine::SignalBus& signalBus) {
    _signalBus = &signalBus;
    // A scene's objects are injected after they were enabled: the hand listens from here then.
    if (Owner().ActiveInHierarchy() && Enabled()) Subscribe();
}

void PlayerCardsHandler::OnEnable() { Subscribe(); }

void PlayerCardsHandler::Subscribe() {
    // Construct and OnEnable may come in either order: without a bus the call does nothing, and
    // the flag stops a second subscription.
    if (!_signalBus || _subscribed) return;
    _subscribed = true;
    _signalBus->Subscribe<Signals::ManaChangedSignal>(
        *this, [this](const Signals::ManaChangedSignal& s) { UpdateCardsUsing(s); });
    _signalBus->Subscribe<Signals::RemoveCardFromListSignal>(
        *this, [this](const Signals::RemoveCardFromListSignal& s) { RemoveCardFromList(s); });
    _signalBus->Subscribe<Signals::FoldCardSignal>(*this, [this](const Signals::FoldCardSignal& s) { FoldCard(s); });
}

void PlayerCardsHandler::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus->Unsubscribe<Signals::ManaChangedSignal>(*this);
    _signalBus->Unsubscribe<Signals::RemoveCardFromListSignal>(*this);
    _signalBus->Unsubscribe<Signals::FoldCardSignal>(*this);
}

void PlayerCardsHandler::Start() {
    // In this scene the side is set here and the scroll content is left at its size.
    if (engine::SceneManager::Get().ActiveScene().Name() == "Main") {
        isPlayer = true;
        return;
    }
    if (content) {
        // Before any card is dealt the width is that of a full hand: 4 * 120 = 480.
        const auto count = Cards.empty() ? HAND_SIZE : static_cast<int>(Cards.size());
        content->SetSizeDelta({static_cast<float>(count) * CARD_WIDTH, CARD_BAR_HEIGHT});
    }
}

// Only the hand's own tweens end with it: a tween of another object (the curtain's fade) runs on.
void PlayerCardsHandler::OnDestroy() {
    // The listener captures this, so it must not outlive the hand.
    CustomEventManager::ActivateCardsEvent().RemoveListener(_dragListener);
    for (auto* card : GetCards()) {
        engine::KillTweens(card);
        if (card->canvasGroup) engine::KillTweens(card->canvasGroup);
    }
}

void PlayerCardsHandler::SetWeaponEquippingHandler(WeaponEquipingHandler* handler) {
    _weaponEquipingHandler = handler;
    // The mana is taken before the deal below, so that MakeCard can already mark the first cards
    // as playable or not. Without a handler the last mana heard stays in force.
    if (handler) {
        mana = handler->CurrentMana();
        _manaHeard = true;
    }
    InitializeCards();
}

// Makes new records on each call, so pointers from one call never match those of another. Without
// stored data the deck is empty.
ICardsHandler::CardList PlayerCardsHandler::StoredDeck() const {
    CardList deck;
    if (auto data = _dataService->GetBattleCardInfoData())
        for (const auto& record : data->CardInfos)
            deck.push_back(std::make_shared<Cards::CardInfo>(static_cast<const ICardInfo&>(*record)));
    return deck;
}

void PlayerCardsHandler::InitializeCards() {
    cards = StoredDeck();
    ChooseFromDeck();
    if (maxCardCount) maxCardCount->SetText("/" + std::to_string(FIRST_DEAL_DECK_SIZE));
    // Drops the listener of an earlier call, so that repeated dealing leaves just one.
    CustomEventManager::ActivateCardsEvent().RemoveListener(_dragListener);
    _dragListener =
        CustomEventManager::ActivateCardsEvent().AddListener([this](bool state) { SetDraggingEnabled(state); }, this);
    for (auto* card : GetCards()) card->Show(0);
}

ICardsHandler::CardList& PlayerCardsHandler::Shuffle(CardList& list) {
    // The size is made signed before the subtraction, so an empty list gives k = -1 and the loop
    // is skipped. Four cards take three swaps, with k = 3, 2 and 1.
    for (int k = static_cast<int>(list.size()) - 1; k >= 1; --k) {
        const int j = engine::Random::Range(0, k + 1);
        std::swap(list[j], list[k]);
    }
    return list;
}

::Card& PlayerCardsHandler::MakeCard(const std::shared_ptr<ICardInfo>& card) {
    auto* object = MakeFromTemplate(CardView, CardParent);
    auto* widget = object->GetComponent<::Card>();
    if (!widget) throw std::logic_error("the card template '" + CardView + "' has no Card");
    object->SetActive(true);
    // Before the played cards' hidden widgets: the hand's shown cards stay first in its row.
    if (CardParent) {
        // With two shown cards followed by a hidden one, the count stops at 2 and the new card
        // goes in at index 2, ahead of the hidden one. If none is hidden, the loop stops at the
        // new card itself.
        int firstHidden = 0;
        for (auto* child : CardParent->Children()) {
            if (child == object || !child->ActiveSelf()) break;
            ++firstHidden;
        }
        object->SetSiblingIndex(firstHidden);
    }
    if (widget->canvasGroup) engine::TweenAlpha(*widget->canvasGroup, 1, DEAL_FADE_SECONDS);
    widget->Setup(card);
    const auto kind = static_cast<SetupsScript::WeaponType>(card->GetCardType());
    widget->WeaponCardHandlerProperty()->SetBattleDrag(_setup ? _setup->Get(kind) : nullptr, card,
                                                       _weaponEquipingHandler);
    // Until some mana is known the widget keeps the state it was made with.
    if (_manaHeard) widget->CardStateHandlerProperty()->UpdateCardUsing(mana);
    // Cards holds the widgets; the lower-case cards is the draw pile of records.
    Cards.push_back(widget);
    return *widget;
}

// Ten stored cards give four in the hand, six in the draw pile and a counter of "6". With three,
// all are dealt and the counter's text is left alone.
void PlayerCardsHandler::ChooseFromDeck() {
    auto deck = StoredDeck();
    if (_dataService->GetTutorialStepComplete(Tutorial::TutorialStepType::BATTLE_TUTORIAL_END)) Shuffle(deck);
    const size_t dealt = std::min<size_t>(HAND_SIZE, deck.size());
    for (size_t i = 0; i < dealt; ++i) {
        MakeCard(deck[i]);
        usedCards.push_back(deck[i]);
    }
    if (dealt == HAND_SIZE && currentDeckCardCounter)
        currentDeckCardCounter->SetText(deck.size() >= HAND_SIZE + 1 ? std::to_string(deck.size() - HAND_SIZE) : "0");
    // Works by pointer because usedCards received the very records of this deck.
    std::erase_if(deck, [this](const std::shared_ptr<ICardInfo>& card) { return Holds(usedCards, card); });
    cards = std::move(deck);
}

// Played cards stay in the widget list while hidden, so they have to be left out by their used
// state.
int PlayerCardsHandler::UnplayedCount() const {
    // This local list of widgets hides the member of the same name, the draw pile.
    const auto cards = LiveCards();
    return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                          [](::Card* card) { return !card->CardStateHandlerProperty()->IsUsed(); }));
}

void PlayerCardsHandler::AddNextCard() {
    // Three unplayed cards leave one to deal. If a refund has brought the hand above four, the
    // number is negative and nothing is dealt.
    const int missing = HAND_SIZE - UnplayedCount();
    for (int i = 0; i < missing; ++i) {
        if (cards.empty()) UpdateDeck();
        // Still empty after the fold pile was taken in: there is nothing left to deal and the hand
        // stays short.
        if (cards.empty()) return;
        TakeCard();
    }
}

void PlayerCardsHandler::TakeCard() {
    // A copy of the pointer, not a reference, because the front element is erased below while the
    // record is still needed.
    auto card = cards.front();
    auto& widget = MakeCard(card);
    cards.erase(cards.begin());
    // Called after the erase, so the number shown no longer includes the card just taken.
    UpdateDeckCounters();
    usedCards.push_back(card);
    widget.Show(REFILL_SHOW_DELAY);
}

bool PlayerCardsHandler::HeldUnplayed(const std::shared_ptr<ICardInfo>& card) const {
    const auto cards = LiveCards();
    return std::any_of(cards.begin(), cards.end(), [&](::Card* widget) {
        return widget->GetCardInfo() == card && !widget->CardStateHandlerProperty()->IsUsed();
    });
}

void PlayerCardsHandler::UpdateDeck() {
    // A refunded bath item's record is back in the hand already: it is not dealt a second time.
    std::erase_if(_cardsInFold, [this](const std::shared_ptr<ICardInfo>& card) { return HeldUnplayed(card); });
    Shuffle(_cardsInFold);
    cards.insert(cards.end(), _cardsInFold.begin(), _cardsInFold.end());
    // Has to run before the fold pile is cleared, since that pile tells which records leave
    // usedCards. A record dropped above as held in the hand stays in usedCards.
    std::erase_if(usedCards, [this](const std::shared_ptr<ICardInfo>& card) { return Holds(_cardsInFold, card); });
    _cardsInFold.clear();
}

void PlayerCardsHandler::UpdateDeckCounters() {
    auto data = _dataService->GetBattleCardInfoData();
    if (maxCardCount) maxCardCount->SetText("/" + std::to_string(data ? data->CardInfos.size() : 0));
    if (currentDeckCardCounter) currentDeckCardCounter->SetText(std::to_string(cards.size()));
}

void PlayerCardsHandler::FoldCard(const Signals::FoldCardSignal& signal) {
    // A refunded card that is played again before a reshuffle may still be in the pile; a second
    // entry would deal the same record twice.
    if (signal.CardInfo && !Holds(_cardsInFold, signal.CardInfo)) _cardsInFold.push_back(signal.CardInfo);
}

void PlayerCardsHandler::RemoveCardFromList(const Signals::RemoveCardFromListSignal& signal) {
    auto* card = signal.Card.Get();
    // Sweeps out widgets that have already been destroyed as well as the one named. The record is
    // not touched: it travels by the fold signal.
    std::erase_if(Cards, [card](const engine::Ref<::Card>& held) { return !held || held.Get() == card; });
}

void PlayerCardsHandler::UpdateCardsUsing(const Signals::ManaChangedSignal& signal) {
    // The signal is sent for either side; the enemy's mana must not change which cards the player
    // can use.
    if (!signal.isPlayer) return;
    mana = signal.Mana;
    _manaHeard = true;
    for (auto* card : GetCards()) card->CardStateHandlerProperty()->UpdateCardUsing(mana);
}

void PlayerCardsHandler::SetDraggingEnabled(bool state) {
    for (auto* card : GetCards()) card->ChangeDragState(state);
}

void PlayerCardsHandler::SetCardUsedGraphic(SetupsScript::WeaponType kind) {
    for (auto* card : GetCards())
        if (card->GetCardInfo()->GetCardType() == static_cast<int>(kind)) {
            card->Owner().SetActive(false);
            card->CardStateHandlerProperty()->SetCardUsed(true);
            CardsWasUsed();
            return;
        }
}

void PlayerCardsHandler::CardsWasUsed() {
    ++usedCardCount;
    if (usedCardCount == static_cast<int>(cards.size())) _gameInfoService->DeckIsEmpty(true);
}

} // namespace App::Battle
