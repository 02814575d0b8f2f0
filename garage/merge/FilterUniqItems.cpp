/*
 * Finds a repeated kind and level with one template for both list types.
 */
#include "garage/merge/FilterUniqItems.h"

#include <set>
#include <utility>

namespace App::Dialogs::Merge {
namespace {

template <class List>
bool HasTwoEqual(const List& cards) {
    std::set<std::pair<int, int>> seen;
    // Insertion fails on a repeat: (2, 3), (2, 4), (2, 3) returns true at the third card. Null
    // entries are skipped.
    for (const auto& card : cards)
        if (card && !seen.insert({card->GetCardType(), card->GetLevel()}).second) return true;
    return false;
}

} // namespace

bool FilterUniqItems::Dublicates(const DAO::RecordList<DAO::BathInCollectionData>& baths) const {
    return HasTwoEqual(baths);
}

bool FilterUniqItems::Dublicates(const std::vector<std::shared_ptr<ICardInfo>>& cards) const {
    return HasTwoEqual(cards);
}

} // namespace App::Dialogs::Merge
