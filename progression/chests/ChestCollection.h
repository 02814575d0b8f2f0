#pragma once
#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"

namespace App::Chests {

// Seeds the stored chest kinds when the main scene starts: an empty ChestInfo table gets the rows
// MINI, MEDIUM, MEGA and GIGA, in this order, each with no stored chests and the kind's unlock
// minutes and card count. Rows already stored are kept as they are; a kind missing from a table
// that has rows (a chest granted before the first seeding writes only its own row) is appended.
class ChestCollection : public engine::Component, public engine::Injectable<ChestCollection> {
public:
    void Construct(const ChestSetup& chestSetup, CodeBase::Infrastructure::IDataService& dataService);

    // Appends a row of the kind with no stored chests and saves the table.
    void AddChestData(ChestType type);
    // The kind's unlock minutes; 0 for a kind without settings.
    int GetReadyChestTime(ChestType type) const;

protected:
    void Start() override;

private:
    const ChestSetup* _chestSetup = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};

} // namespace App::Chests
