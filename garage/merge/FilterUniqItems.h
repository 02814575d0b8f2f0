#pragma once
#include <memory>
#include <vector>

#include "core/BathInCollectionData.h"
#include "core/ICardInfo.h"
#include "core/RecordList.h"

namespace App::Dialogs::Merge {

// The duplicate test of the merge screens: whether a list holds two cards that could be merged.
class FilterUniqItems {
public:
    // Two baths of the same kind and level.
    bool Dublicates(const DAO::RecordList<DAO::BathInCollectionData>& baths) const;
    // Two cards of the same kind number and level. Weapon and bath kinds share their numbers, so a
    // list holds cards of one side only.
    bool Dublicates(const std::vector<std::shared_ptr<ICardInfo>>& cards) const;
};

} // namespace App::Dialogs::Merge
