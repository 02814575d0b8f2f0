#pragma once
#include <string_view>

#include "core/BathData.h"

namespace App::DAO {

// A bath owned in the collection (table "BathInCollectionData", the columns of BathData). Its IDs
// are numbered within its own table.
class BathInCollectionData final : public Library::Data::StoredRecord<BathInCollectionData, BathData> {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.BathInCollectionData";

    BathInCollectionData() = default;
    // A copy of the kind and level, as a new record (ID 0) not in use for battle.
    BathInCollectionData(const BathInCollectionData& other) : StoredRecord(other) {}
    // The card's id, kind and level; not in use for battle.
    explicit BathInCollectionData(const ICardInfo& card) : StoredRecord(card) { InUseForBattle = false; }
    BathInCollectionData& operator=(const BathInCollectionData&) = delete;
};

} // namespace App::DAO
