#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "core/FilterType.h"
#include "core/ICardInfo.h"
#include "core/RecordList.h"

namespace App::Cards {

// The pairs-first grouping, the order of every garage card list: first the cards that another card
// of the same kind and level partners (the highest kind first, within a kind the lowest level
// first), then the cards without a partner (by kind ascending, within a kind the highest level
// first). Cards are told apart by identity: two equal records are two cards, both kept.
//
// Equal cards keep their relative order through every sort (stable sorts), so the same list always
// comes out in the same order.
//
// The order as positions into `cards`.
std::vector<std::size_t> PairsFirstOrder(const std::vector<const ICardInfo*>& cards);

// Reorders the list in place.
template <class T>
void GroupPairsFirst(DAO::RecordList<T>& list) {
    std::vector<const ICardInfo*> cards;
    for (const auto& card : list) cards.push_back(card.get());
    std::vector<std::shared_ptr<T>> ordered;
    for (std::size_t index : PairsFirstOrder(cards)) ordered.push_back(list[index]);
    list.List() = std::move(ordered);
}

// A weapon kind's family, the filter tab it shows under (the two bombs aside, see GroupForTab).
Dialogs::Merge::FilterType WeaponFamily(const ICardInfo& card);
// BOMB_ILLNESS and MINA_BOMB.
bool IsBomb(const ICardInfo& card);

// The weapon cards of a filter tab, pairs first. ALL groups the stored list itself and hands it
// back (the new order is written with the list's next write); any other tab makes a new list of
// the cards of that family. The two bombs show under LONG_DISTANCE and not under ONE_ACTION.
template <class T>
DAO::RecordList<T> GroupForTab(DAO::RecordList<T>& stored, Dialogs::Merge::FilterType tab) {
    using Dialogs::Merge::FilterType;
    if (tab == FilterType::ALL) {
        GroupPairsFirst(stored);
        return stored;
    }
    DAO::RecordList<T> shown;
    for (const auto& card : stored)
        if (IsBomb(*card) ? tab == FilterType::LONG_DISTANCE : WeaponFamily(*card) == tab) shown.push_back(card);
    GroupPairsFirst(shown);
    return shown;
}

} // namespace App::Cards
