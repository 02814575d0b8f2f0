/*
 * Builds the enemy's deck and its row of slots, and turns a slot up when its weapon is played.
 * Setup destroys the slots of an earlier call, then InitializeCards fills CardsInfo and makes new
 * slots, face down and empty. Callers fill them through the pointers from GetEnemyCards, and
 * SetCardUsedGraphic later finds the right one by weapon kind.
 */
#include "battle/cards/EnemyCardHandler.h"

#include <stdexcept>

#include "battle/EnemyGenerator.h"
#include "battle/cards/EnemyCard.h"
#include "core/BattleCardInfo.h"
#include "core/CardInfo.h"
#include "core/IDataService.h"
#include "core/TutorialStepType.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"
#include "garage/card/Card.h"

namespace App::Battle {

using SetupsScript::WeaponType;

// Makes new records on each call. All have ID 0, so the ID cannot tell them apart: the two
// blasters differ only by level, 10 and 2.
ICardsHandler::CardList EnemyCardHandler::TutorialDeck() {
    static constexpr std::pair<WeaponType, int> DECK[] = {
        {WeaponType::BOTTLE_GUN, 8}, {WeaponType::BLASTER, 10},     {WeaponType::BLASTER, 2},
        {WeaponType::PADDLE, 6},     {WeaponType::BOMB_ILLNESS, 1}, {WeaponType::WATER_FOUNTAIN, 3},
        {WeaponType::BRUSH, 3},      {WeaponType::BOW, 3},
    };
    CardList deck;
    for (const auto& [kind, level] : DECK) {
        auto card = std::make_shared<Cards::CardInfo>();
        card->ID = 0;
        card->WeaponType = kind;
        card->Level = level;
        // The result is dereferenced unchecked, so each kind listed in DECK must have a WeaponData
        // row.
        card->type = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(kind)->ActionType();
        deck.push_back(std::move(card));
    }
    return deck;
}

void EnemyCardHandler::Setup(bool isPlayer) {
    AbstractCardsHandler::Setup(isPlayer);
    // A slot may already be gone along with its parent; the list still holds its pointer until
    // InitializeCards clears it.
    for (auto* slot : _enemyCards)
        if (engine::IsAlive(slot)) engine::GameObject::Destroy(slot->GetGameObject());
    InitializeCards();
}

void EnemyCardHandler::InitializeCards() {
    _enemyCards.clear();
    SetCardsInfo();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto* slot = MakeFromTemplate(_enemyCard, CardParent)->GetComponent<EnemyCard>();
        if (!slot) throw std::logic_error("the enemy card template '" + _enemyCard + "' has no EnemyCard");
        slot->Init();
        _enemyCards.push_back(slot);
    }
}

void EnemyCardHandler::SetCardsInfo() {
    if (_dataService->GetTutorialCurrentStep() == Tutorial::TutorialStepType::TUTORIAL_BATTLE) {
        const auto deck = TutorialDeck();
        CardsInfo.insert(CardsInfo.end(), deck.begin(), deck.end());
        return;
    }
    CardsInfo.clear();
    // Each record is copied through the ICardInfo interface, so the deck owns its own CardInfo
    // objects.
    for (const auto& record : EnemyGenerator::GetEnemiesCards(*_utility, *_gameInfoService, *_dataService))
        CardsInfo.push_back(std::make_shared<Cards::CardInfo>(static_cast<const ICardInfo&>(*record)));
}

// With two slots of the same kind, the first call turns up the earlier one and the second call the
// other, since a slot that is face up is skipped.
void EnemyCardHandler::SetCardUsedGraphic(WeaponType kind) {
    for (auto* slot : _enemyCards) {
        auto* widget = slot->CardView();
        if (!slot->CardWillUse() || slot->IsFaceUp() || !widget || !widget->GetCardInfo()) continue;
        if (widget->GetCardInfo()->GetCardType() != static_cast<int>(kind)) continue;
        slot->Show();
        return;
    }
}

std::vector<IEnemyCard*> EnemyCardHandler::GetEnemyCards() { return {_enemyCards.begin(), _enemyCards.end()}; }

void EnemyCardHandler::InvokeShowCardsByAds() {
    // Calling an empty std::function would throw, so nothing happens until an action is set.
    if (showCardsByAds) showCardsByAds();
}

} // namespace App::Battle
