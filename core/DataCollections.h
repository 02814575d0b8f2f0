#pragma once
#include "core/BathInCollectionData.h"
#include "core/BattleCardInfo.h"
#include "core/BoosterInfo.h"
#include "core/CardInfo.h"
#include "core/ChestInfo.h"
#include "core/RecordList.h"
#include "core/SlotInfo.h"
#include "core/TaskInfo.h"

// The containers in which the data service holds and hands out the stored records; not stored.
namespace App::DAO {

// The owned baths.
struct BathCollection {
    RecordList<BathInCollectionData> BathDatas;
};

// The battle deck; made from a list, it holds a new list of the same cards.
struct BattleCardInfoData {
    RecordList<Cards::BattleCardInfo> CardInfos;
    BattleCardInfoData() = default;
    explicit BattleCardInfoData(const RecordList<Cards::BattleCardInfo>& cards) : CardInfos(cards.Copy()) {}
};

// The owned weapon cards; made from a list, it holds a new list of the same cards.
struct CardCollectionData {
    RecordList<Cards::CardInfo> Collection;
    CardCollectionData() = default;
    explicit CardCollectionData(const RecordList<Cards::CardInfo>& cards) : Collection(cards.Copy()) {}
};

// The chest kinds; no list until the data service sets one.
struct ChestCollectionData {
    RecordList<ChestInfo> ChestCollection = RecordList<ChestInfo>::Absent();
};

// The chest slots; made from a list, it shares that list.
struct ChestSlotsData {
    RecordList<SlotInfo> Slots;
    ChestSlotsData() = default;
    explicit ChestSlotsData(RecordList<SlotInfo> slots) : Slots(std::move(slots)) {}
};

// The daily tasks and achievements; no list until the data service sets one.
struct TaskCollectionData {
    RecordList<TaskInfo> TaskCollection = RecordList<TaskInfo>::Absent();
};

// The boosters; no list until the data service sets one.
struct BoosterCollectionData {
    RecordList<BoosterInfo> BoosterCollection = RecordList<BoosterInfo>::Absent();
};

} // namespace App::DAO
