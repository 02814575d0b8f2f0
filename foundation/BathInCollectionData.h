#pragma once
#include "foundation/BathData.h"

namespace App::DAO {

// A bath owned in the collection (table "BathInCollectionData", the columns of BathData). Its IDs
// are numbered within its own table.
class BathInCollectionData final : public BathData {
public:
    BathInCollectionData() = default;
    // A copy of the kind and level, as a new record (ID 0) not in use for battle.
    BathInCollectionData(const BathInCollectionData& other) : BathData(other) {}
    // The card's id, kind and level; not in use for battle.
    explicit BathInCollectionData(const ICardInfo& card) : BathData(card) { InUseForBattle = false; }
    BathInCollectionData& operator=(const BathInCollectionData&) = delete;
};

} // namespace App::DAO
