/*
 * Picks the enemy's deck by win count or boss and turns its weighted rows into card levels and
 * card counts. The Validate methods state what the lookups rely on, above all a deck list that is
 * not empty.
 */
#include "battle/DeckSetup.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

int Deck::GetCardLevel() const {
    float total = 0;
    for (const auto& row : cardsLevelPropabilities) total += row._propability;
    const float draw = engine::Random::Range(0.0f, total);
    float running = 0;
    for (const auto& row : cardsLevelPropabilities) {
        running += row._propability;
        // With weights 50, 30 and 20, a draw of 60 passes the first sum, 50, and stops at the
        // second, 80. A draw equal to the total passes them all.
        if (running > draw) return row._cardLevel;
    }
    return 1;
}

int Deck::GetCardsAmount(float p) const {
    float from = 0;
    for (const auto& row : cardsAmountPropabilities) {
        const float to = from + row._propability;
        // p is used as given, not scaled by the total: with rows 0.5 and 0.3, 0.6 picks the second
        // and 0.9 none.
        if (p >= from && p < to) return row._cardsAmount;
        from = to;
    }
    return 1;
}

const Deck& DeckSetup::GetDeck(int winAmount) const {
    for (const auto& deck : decks)
        if (!deck._isBossDeck && deck.playerWinAmount > winAmount) return deck;
    // Needs a non-empty list, which Validate ensures.
    return decks.back();
}

const Deck* DeckSetup::GetBossDeck(BathType bossType) const {
    for (const auto& deck : decks)
        if (deck._isBossDeck && deck._bathType == bossType) return &deck;
    return nullptr;
}

void Deck::CardsAmountPropability::Validate() const {
    if (_cardsAmount < 1 || _cardsAmount > 4)
        throw engine::DataError("", "_cardsAmount", "the enemy plays 1 to 4 cards a round (it has four card slots)");
}

void Deck::Validate() const {
    if (_cards.empty()) throw engine::DataError("", "_cards", "a deck needs at least one card");
}

void DeckSetup::Validate() const {
    if (decks.empty()) throw engine::DataError("", "decks", "needs at least one deck");
    for (BathType boss :
         {BathType::BOSS_1, BathType::BOSS_2, BathType::BOSS_3, BathType::BOSS_4, BathType::BOSS_5, BathType::BOSS_6})
        if (!GetBossDeck(boss)) throw engine::DataError("", "decks", engine::EnumName(boss) + " has no boss deck");
}

} // namespace App::SetupsScript
