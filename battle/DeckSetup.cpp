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
        if (running > draw) return row._cardLevel;
    }
    return 1;
}

int Deck::GetCardsAmount(float p) const {
    float from = 0;
    for (const auto& row : cardsAmountPropabilities) {
        const float to = from + row._propability;
        if (p >= from && p < to) return row._cardsAmount;
        from = to;
    }
    return 1;
}

const Deck& DeckSetup::GetDeck(int winAmount) const {
    for (const auto& deck : decks)
        if (!deck._isBossDeck && deck.playerWinAmount > winAmount) return deck;
    return decks.back();
}

const Deck* DeckSetup::GetBossDeck(BathType bossType) const {
    for (const auto& deck : decks)
        if (deck._isBossDeck && deck._bathType == bossType) return &deck;
    return nullptr;
}

void from_json(const nlohmann::json& json, Deck::Card& card) { engine::ReadField(json, "_weaponType", card._weaponType); }

void from_json(const nlohmann::json& json, Deck::CardsAmountPropability& row) {
    engine::ReadField(json, "_cardsAmount", row._cardsAmount);
    engine::ReadField(json, "_propability", row._propability);
    if (row._cardsAmount < 1 || row._cardsAmount > 4)
        throw engine::DataError("", "_cardsAmount", "the enemy plays 1 to 4 cards a round (it has four card slots)");
}

void from_json(const nlohmann::json& json, Deck::CardsLevelPropability& row) {
    engine::ReadField(json, "_cardLevel", row._cardLevel);
    engine::ReadField(json, "_propability", row._propability);
}

void from_json(const nlohmann::json& json, Deck& deck) {
    engine::ReadField(json, "_isBossDeck", deck._isBossDeck);
    engine::ReadField(json, "_bathType", deck._bathType);
    engine::ReadField(json, "_cards", deck._cards);
    engine::ReadField(json, "cardsAmountPropabilities", deck.cardsAmountPropabilities);
    engine::ReadField(json, "cardsLevelPropabilities", deck.cardsLevelPropabilities);
    engine::ReadField(json, "playerWinAmount", deck.playerWinAmount);
    if (deck._cards.empty()) throw engine::DataError("", "_cards", "a deck needs at least one card");
}

void from_json(const nlohmann::json& json, DeckSetup& setup) {
    engine::ReadField(json, "decks", setup.decks);
    if (setup.decks.empty()) throw engine::DataError("", "decks", "needs at least one deck");
    for (BathType boss : {BathType::BOSS_1, BathType::BOSS_2, BathType::BOSS_3, BathType::BOSS_4, BathType::BOSS_5,
                          BathType::BOSS_6})
        if (!setup.GetBossDeck(boss)) throw engine::DataError("", "decks", engine::EnumName(boss) + " has no boss deck");
}

} // namespace App::SetupsScript
