#pragma once
#include <cstdint>
#include <vector>

#include "core/BathType.h"
#include "core/WeaponType.h"
#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// One enemy deck: its cards, how many of them the enemy plays in a round and the level weights of
// its cards. A boss deck belongs to one boss; the others serve players with fewer won battles
// than playerWinAmount.
struct Deck {
    struct Card {
        WeaponType _weaponType = WeaponType::NONE;
        WeaponType GetWeaponType() const { return _weaponType; }

        static constexpr auto Fields() { return engine::JsonFields(engine::Field("_weaponType", &Card::_weaponType)); }
    };
    struct CardsAmountPropability {
        int32_t _cardsAmount = 0;
        float _propability = 0;

        static constexpr auto Fields() {
            return engine::JsonFields(engine::Field("_cardsAmount", &CardsAmountPropability::_cardsAmount),
                                      engine::Field("_propability", &CardsAmountPropability::_propability));
        }
        // 1 to 4: the enemy has four card slots.
        void Validate() const;
    };
    struct CardsLevelPropability {
        int32_t _cardLevel = 0;
        float _propability = 0;

        static constexpr auto Fields() {
            return engine::JsonFields(engine::Field("_cardLevel", &CardsLevelPropability::_cardLevel),
                                      engine::Field("_propability", &CardsLevelPropability::_propability));
        }
    };

    bool _isBossDeck = false;
    BathType _bathType = BathType::NONE;
    std::vector<Card> _cards;
    std::vector<CardsAmountPropability> cardsAmountPropabilities;
    std::vector<CardsLevelPropability> cardsLevelPropabilities;
    int32_t playerWinAmount = 0;

    bool isBossDeck() const { return _isBossDeck; }
    BathType BossType() const { return _bathType; }
    const std::vector<Card>& GetCards() const { return _cards; }
    int32_t GetPlayerWinAmount() const { return playerWinAmount; }

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_isBossDeck", &Deck::_isBossDeck),
                                  engine::Field("_bathType", &Deck::_bathType), engine::Field("_cards", &Deck::_cards),
                                  engine::Field("cardsAmountPropabilities", &Deck::cardsAmountPropabilities),
                                  engine::Field("cardsLevelPropabilities", &Deck::cardsLevelPropabilities),
                                  engine::Field("playerWinAmount", &Deck::playerWinAmount));
    }
    // At least one card.
    void Validate() const;

    // A level weighted by the level rows (a float draw over their total); 1 when no row wins.
    int GetCardLevel() const;
    // The rows are consecutive bands in list order; the count of the band that holds p, else 1.
    int GetCardsAmount(float p) const;
};

// The enemy decks (settings "deck_setup"). Reading it rejects an empty list, a deck without cards,
// a card count above the enemy's four card slots, and a missing boss deck for any of BOSS_1 to
// BOSS_6, since each can become the current boss.
struct DeckSetup {
    static constexpr const char* NAME = "deck_setup";

    std::vector<Deck> decks;

    static constexpr auto Fields() { return engine::JsonFields(engine::Field("decks", &DeckSetup::decks)); }
    void Validate() const;

    const std::vector<Deck>& GetDecks() const { return decks; }
    // The first deck that is not a boss deck and serves more wins than winAmount; else the last.
    const Deck& GetDeck(int winAmount) const;
    // The first boss deck of the boss, or null.
    const Deck* GetBossDeck(BathType bossType) const;
};

} // namespace App::SetupsScript
