/*
 * Maps the game's records onto the tables of the underlying DataHelper. Single records such as the
 * player row are read as the first row, with a starting record when there is none. Lists are
 * written in two ways: cards and collected baths replace their whole table, while chests,
 * boosters, tasks and slots are only set record by record.
 */
#include "foundation/VorrDataHelper.h"

#include "engine/Engine.h"

namespace Library::Data {

using namespace App::DAO;
using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;

namespace {
constexpr const char* LAST_SESSION = "LastSession";
}

// Adds this game's record types behind those of the base class, whose own types must stay in the
// list.
std::vector<const RecordType*> VorrDataHelper::GetDatabaseTypes() {
    auto types = DataHelper::GetDatabaseTypes();
    for (const RecordType* type :
         {&RecordTypeOf<ChestInfo>(), &RecordTypeOf<SlotInfo>(), &RecordTypeOf<BathData>(), &RecordTypeOf<VorrelData>(),
          &RecordTypeOf<CardInfo>(), &RecordTypeOf<BattleCardInfo>(), &RecordTypeOf<BathInCollectionData>(),
          &RecordTypeOf<TaskInfo>(), &RecordTypeOf<BoosterInfo>()})
        types.push_back(type);
    return types;
}

template <class T>
RecordList<T> VorrDataHelper::ListOf() {
    return RecordList<T>(Get<T>());
}

// Writes the given records and removes nothing, so a row whose record has left the list stays in
// the table. Callers that need it gone delete first.
template <class T>
void VorrDataHelper::SetEach(const RecordList<T>& records) {
    for (const auto& record : records) Set(record);
}

std::shared_ptr<VorrelData> VorrDataHelper::GetVorrelData() {
    auto rows = Get<VorrelData>();
    if (!rows.empty()) return rows.front();
    // The starting row is not stored here. Until SetVorrelData saves one, each call on an empty
    // table builds another object, so edits must be made on the object that is later saved.
    auto fresh = std::make_shared<VorrelData>();
    fresh->VorrelLevel = 1;
    fresh->CharacterType = App::SetupsScript::CharacterType::BASIC_1;
    return fresh;
}

void VorrDataHelper::SetVorrelData(const std::shared_ptr<VorrelData>& vorrelData) { Set(vorrelData); }

std::shared_ptr<BathData> VorrDataHelper::GetBathData() {
    auto rows = Get<BathData>();
    if (!rows.empty()) return rows.front();
    auto fresh = std::make_shared<BathData>();
    // A player without a bath row starts with a level 2 bath under ID 1; it too is stored only by
    // SetBathData.
    fresh->ID = 1;
    fresh->Level = 2;
    fresh->VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_10;
    return fresh;
}

void VorrDataHelper::SetBathData(const std::shared_ptr<BathData>& bathData) { Set(bathData); }

CardCollectionData VorrDataHelper::GetCardCollectionData() { return CardCollectionData(ListOf<CardInfo>()); }

// A table replaced whole reaches the database in one batch: a crash never leaves it emptied.
void VorrDataHelper::SetCardCollectionData(const RecordList<CardInfo>& cardInfos) {
    // The group lasts until the end of the function and so covers both the delete and the writes.
    // It needs a name: an unnamed temporary would be gone before the delete starts.
    auto group = Group();
    DeleteDataFromTable(CardInfo());
    SetEach(cardInfos);
}

BattleCardInfoData VorrDataHelper::GetBattleCardData() { return BattleCardInfoData(ListOf<BattleCardInfo>()); }

void VorrDataHelper::SetBattleCardData(const RecordList<BattleCardInfo>& cardInfos) {
    auto group = Group();
    // Without the delete, cards that left the deck would come back on the next load. The blank
    // record only tells which table is meant.
    DeleteDataFromTable(BattleCardInfo());
    SetEach(cardInfos);
}

RecordList<ChestInfo> VorrDataHelper::GetChestCollectionData() { return ListOf<ChestInfo>(); }

void VorrDataHelper::SetChestCollectionData(const RecordList<ChestInfo>& chestInfos) { SetEach(chestInfos); }

RecordList<BoosterInfo> VorrDataHelper::GetBoosterCollectionData() { return ListOf<BoosterInfo>(); }

void VorrDataHelper::SetBoostersCollectionData(const RecordList<BoosterInfo>& boosterInfos) { SetEach(boosterInfos); }

RecordList<TaskInfo> VorrDataHelper::GetTaskCollectionData() { return ListOf<TaskInfo>(); }

void VorrDataHelper::SetTasksCollectionData(const RecordList<TaskInfo>& taskInfos) { SetEach(taskInfos); }

RecordList<BathInCollectionData> VorrDataHelper::GetBathCollection() { return ListOf<BathInCollectionData>(); }

void VorrDataHelper::SetBathCollectionData(const RecordList<BathInCollectionData>& bathDatas) {
    auto group = Group();
    // Removes the stored rows one at a time, so that baths missing from the new list do not
    // survive.
    for (const auto& stored : Get<BathInCollectionData>()) Delete(*stored);
    SetEach(bathDatas);
}

ChestSlotsData VorrDataHelper::GetChestSlotsData() { return ChestSlotsData(ListOf<SlotInfo>()); }

// Rows are keyed by slot, so writing a slot again replaces its content and no delete is needed.
void VorrDataHelper::SetChestSlotsData(const RecordList<SlotInfo>& slotInfos) { SetEach(slotInfos); }

// The time comes from the engine's clock in UTC, so a change of time zone does not shift it.
void VorrDataHelper::SetLastSessionTicks() { SetLong(LAST_SESSION, engine::Engine::Current().Clock().UtcNowTicks()); }

int64_t VorrDataHelper::GetLastSessionTicks() { return GetLong(LAST_SESSION); }

} // namespace Library::Data
