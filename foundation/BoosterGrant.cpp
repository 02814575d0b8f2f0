/*
 * Finds the kind's row or appends one, then raises its amount and saves the table.
 */
#include "foundation/BoosterGrant.h"

#include <memory>

#include "core/BoosterInfo.h"
#include "core/IDataService.h"

namespace App::Boosters {

void GrantBoosters(CodeBase::Infrastructure::IDataService& dataService, BoosterType type, int amount) {
    auto& boosters = dataService.GetBoosterCollectionData()->BoosterCollection;
    if (!boosters.HasList()) boosters = DAO::RecordList<DAO::BoosterInfo>();
    std::shared_ptr<DAO::BoosterInfo> row;
    for (auto& booster : boosters)
        if (booster->BoosterType == type) {
            // The pointer is shared with the collection, so raising the amount below changes the
            // stored row itself.
            row = booster;
            break;
        }
    if (!row) {
        row = std::make_shared<DAO::BoosterInfo>();
        row->BoosterType = type;
        boosters.push_back(row);
    }
    row->BoosterAmount += amount;
    // Comes last, so that a new row and its amount are saved together.
    dataService.UpdateBoosterCollectionData();
}

} // namespace App::Boosters
