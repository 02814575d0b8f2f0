#pragma once
#include "core/BattleCardInfo.h"
#include "core/CardInfo.h"
#include "core/RecordList.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

// The battle deck's limit and the moves of weapon cards between the collection and the deck. Every
// move finds the card by its ID, keeps that ID on the card's new record (the store numbers cards
// without one, across both tables), and writes the collection and then the deck, so that no ID is
// left in both tables and no card is lost. No move puts the deck above CardLimit.
class DeckUtils {
public:
    static constexpr int CardLimit = 50;

    explicit DeckUtils(CodeBase::Infrastructure::IDataService& dataService) : _dataService(dataService) {}

    App::DAO::RecordList<App::Cards::BattleCardInfo> GetDeckCards();
    // 0 when there is no deck list.
    int GetDeckSize();
    bool IsFull() { return GetDeckSize() >= CardLimit; }

    // The card with this ID from the deck into the collection; false (and nothing written) when the
    // deck holds no such card. A card without a key yet (ID 0) must also be of `card`'s kind and
    // level.
    bool MoveToCollection(const ICardInfo& card);
    // The card with this ID from the collection into the deck; false when the collection holds no
    // such card or the deck is full.
    bool MoveToDeck(const ICardInfo& card);
    // Every deck card into the collection, in deck order, keeping their IDs; nothing is written.
    void ReturnDeckToCollection();
    // The automatic build: the whole deck back into the collection, then the first CardLimit cards
    // of the collection, in its order, into the deck (all of them when fewer). Writes the deck and
    // then the collection.
    void AutoBuild();

private:
    // Takes the card out of `from` into `to` (a new record keeping its ID), then writes both lists.
    template <class From, class To>
    bool Move(App::DAO::RecordList<From>& from, App::DAO::RecordList<To>& to, const ICardInfo& card, const char* where);

    CodeBase::Infrastructure::IDataService& _dataService;
};
