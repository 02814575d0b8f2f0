#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/DataCollections.h"
#include "core/VorrelData.h"
#include "foundation/data/DataHelper.h"

namespace Library::Data {

// The game's store: the base store's key/value rows plus the game's record types, with typed
// accessors. Lists and wrappers are new objects on every call; the records in them are the cached
// ones. Only the data service calls it.
class VorrDataHelper : public DataHelper {
public:
    // The first cached player row; without one, a new record (not cached or stored) at level 1 with
    // the character BASIC_1.
    std::shared_ptr<App::DAO::VorrelData> GetVorrelData();
    void SetVorrelData(const std::shared_ptr<App::DAO::VorrelData>& vorrelData);
    // The first cached bath used in battle (collection baths are cached apart); without one, a new
    // record (not cached or stored) with ID 1, Level 2, BATH_TYPE_10.
    std::shared_ptr<App::DAO::BathData> GetBathData();
    void SetBathData(const std::shared_ptr<App::DAO::BathData>& bathData);

    App::DAO::CardCollectionData GetCardCollectionData();
    // Empties the table, then writes each card in list order.
    void SetCardCollectionData(const App::DAO::RecordList<App::Cards::CardInfo>& cardInfos);
    App::DAO::BattleCardInfoData GetBattleCardData();
    void SetBattleCardData(const App::DAO::RecordList<App::Cards::BattleCardInfo>& cardInfos);

    App::DAO::RecordList<App::DAO::ChestInfo> GetChestCollectionData();
    // Each record; rows not in the list stay.
    void SetChestCollectionData(const App::DAO::RecordList<App::DAO::ChestInfo>& chestInfos);
    App::DAO::RecordList<App::DAO::BoosterInfo> GetBoosterCollectionData();
    void SetBoostersCollectionData(const App::DAO::RecordList<App::DAO::BoosterInfo>& boosterInfos);
    App::DAO::RecordList<App::DAO::TaskInfo> GetTaskCollectionData();
    void SetTasksCollectionData(const App::DAO::RecordList<App::DAO::TaskInfo>& taskInfos);
    App::DAO::RecordList<App::DAO::BathInCollectionData> GetBathCollection();
    // Deletes every cached collection bath one by one, then writes each bath of the list.
    void SetBathCollectionData(const App::DAO::RecordList<App::DAO::BathInCollectionData>& bathDatas);
    App::DAO::ChestSlotsData GetChestSlotsData();
    void SetChestSlotsData(const App::DAO::RecordList<App::DAO::SlotInfo>& slotInfos);

    // "LastSession": the current UTC time in ticks of 100 ns.
    void SetLastSessionTicks();
    int64_t GetLastSessionTicks();

protected:
    std::vector<const RecordType*> GetDatabaseTypes() override;

private:
    template <class T>
    App::DAO::RecordList<T> ListOf();
    template <class T>
    void SetEach(const App::DAO::RecordList<T>& records);
};

} // namespace Library::Data
