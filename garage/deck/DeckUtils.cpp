/*
 * Moves weapon cards between the stored collection and the deck, one at a time or as a whole
 * automatic build. Both single moves end in Move, which looks the card up with FindCard, builds a
 * record of the other list's type and saves both lists. AutoBuild first empties the deck through
 * ReturnDeckToCollection and saves once at the end.
 */
#include "garage/deck/DeckUtils.h"

#include <memory>

#include "core/IDataService.h"
#include "engine/Log.h"

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;

namespace {

// The first entry that is this card: same ID, and for a card still without a key the same kind
// and level as well.
template <class List>
auto FindCard(List& list, const ICardInfo& card) {
    const int id = card.GetId();
    // ID 0 is shared by cards without a key, so Equals has to tell them apart; with ID 7 the ID
    // match alone decides.
    for (auto it = list.begin(); it != list.end(); ++it)
        if ((*it)->ID == id && (id != 0 || (*it)->Equals(card))) return it;
    return list.end();
}

} // namespace

App::DAO::RecordList<BattleCardInfo> DeckUtils::GetDeckCards() {
    return _dataService.GetBattleCardInfoData()->CardInfos;
}

int DeckUtils::GetDeckSize() {
    auto deck = _dataService.GetBattleCardInfoData();
    return deck && deck->CardInfos.HasList() ? static_cast<int>(deck->CardInfos.size()) : 0;
}

bool DeckUtils::MoveToCollection(const ICardInfo& card) {
    return Move(_dataService.GetBattleCardInfoData()->CardInfos, _dataService.GetCardCollectionData()->Collection, card,
                "the collection");
}

bool DeckUtils::MoveToDeck(const ICardInfo& card) {
    // With 49 cards the move goes ahead and makes 50; with 50 it stops before either list is
    // touched.
    if (IsFull()) return false;
    return Move(_dataService.GetCardCollectionData()->Collection, _dataService.GetBattleCardInfoData()->CardInfos, card,
                "the deck");
}

template <class From, class To>
bool DeckUtils::Move(App::DAO::RecordList<From>& from, App::DAO::RecordList<To>& to, const ICardInfo& card,
                     const char* where) {
    auto found = FindCard(from, card);
    if (found == from.end()) {
        engine::Log::Warning("[Deck] no card with ID " + std::to_string(card.GetId()) + " to move to " + where);
        return false;
    }
    // Built before the erase, which makes `found` invalid and may drop the last pointer to the old
    // record.
    auto moved = std::make_shared<To>(static_cast<const ICardInfo&>(**found));
    from.erase(found);
    to.push_back(moved);
    _dataService.UpdateCardCollectionData();
    _dataService.UpdateBattleCardInfoData();
    return true;
}

void DeckUtils::ReturnDeckToCollection() {
    auto& deck = _dataService.GetBattleCardInfoData()->CardInfos;
    auto& collection = _dataService.GetCardCollectionData()->Collection;
    for (const auto& card : deck) {
        auto copy = std::make_shared<CardInfo>();
        copy->ID = card->ID;
        copy->type = card->type;
        copy->Level = card->Level;
        copy->WeaponType = card->WeaponType;
        collection.push_back(copy);
    }
    deck.clear();
}

void DeckUtils::AutoBuild() {
    ReturnDeckToCollection();
    auto& deck = _dataService.GetBattleCardInfoData()->CardInfos;
    auto& collection = _dataService.GetCardCollectionData()->Collection;
    // A copy of the list, because Remove would shift the positions that the loop counts through.
    // Returned cards stand at its end: 60 collection cards and 50 from the deck give 110, and the
    // 50 taken all come from the 60.
    const auto snapshot = collection.List();
    deck.clear();
    const std::size_t taken = std::min<std::size_t>(snapshot.size(), CardLimit);
    for (std::size_t i = 0; i < taken; ++i) {
        collection.Remove(snapshot[i]);
        deck.push_back(std::make_shared<BattleCardInfo>(static_cast<const ICardInfo&>(*snapshot[i])));
    }
    _dataService.UpdateBattleCardInfoData();
    _dataService.UpdateCardCollectionData();
}
