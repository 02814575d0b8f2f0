#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/BathType.h"
#include "core/DataCollections.h"
#include "core/Extension.h"
#include "core/IService.h"
#include "core/TutorialStepType.h"
#include "core/VorrelData.h"
#include "core/data/DataMap.h"
#include "engine/text/DateTime.h"

namespace engine {
class SignalBus;
}
namespace Library::Data {
class DataHelper;
}

namespace CodeBase::Infrastructure {

// The one gate to the player's stored state. Reads are served from memory; every write goes to the
// local store (its memory and its writer's queue) before the call returns. Records and wrappers
// handed out are the service's own objects: a caller changes them in place and then calls the
// matching update, until which the change lives in memory only.
class IDataService : public IService {
public:
    using TutorialStepType = App::Tutorial::TutorialStepType;
    using Extension = App::Tutorial::Extension;
    using BathType = App::SetupsScript::BathType;

    // Keeps the store (which must be the game's VorrDataHelper, else std::bad_cast) and the bus,
    // then reloads everything.
    virtual void Initialize(Library::Data::DataHelper& dataHelper, engine::SignalBus& signalBus) = 0;
    // Replaces the stored state by these records (a cloud load), then reloads.
    virtual void ApplyData(const Library::Data::DataMap& data) = 0;
    // Writes the bath, the player row, the collection, the deck, the chests and the slots.
    virtual void SetVorrelData() = 0;
    virtual void SetTutorialStepComplete(TutorialStepType stepType) = 0;
    virtual TutorialStepType GetTutorialCurrentStep() = 0;
    virtual void SetTutorialCurrentStep(TutorialStepType stepType) = 0;
    // Replaces the deck card at index, in memory; an index outside the deck is std::out_of_range.
    virtual void SetPlayerVorrelCards(std::shared_ptr<App::Cards::BattleCardInfo> cardInfo, int index) = 0;
    virtual void SetCurrentBoss(BathType bossType) = 0;
    virtual void SetLastInterTicks() = 0;
    // Until the battle tutorial is over: the tutorial's deck and bath in memory, step TUTORIAL_BATTLE.
    virtual void SetTutorialSetOfEquipment() = 0;
    // Reloads every collection from the store.
    virtual void GetData() = 0;
    // Every stored record type with its rows, key/value rows included (the cloud save's source).
    virtual Library::Data::DataMap GetAllData() = 0;
    // Stores the unlock and fires TutorialButtonSignal, changed or not.
    virtual void SetExtensionUnlock(Extension extension, bool unlock) = 0;
    virtual bool GetExtensionUnlock(Extension extension) = 0;
    // BOSS_1 while none is stored.
    virtual BathType GetCurrentBoss() = 0;
    virtual std::shared_ptr<App::DAO::VorrelData> GetVorrelData() = 0;
    virtual std::shared_ptr<App::DAO::BattleCardInfoData> GetBattleCardInfoData() = 0;
    virtual std::shared_ptr<App::DAO::CardCollectionData> GetCardCollectionData() = 0;
    virtual std::shared_ptr<App::DAO::ChestCollectionData> GetChestCollectionData() = 0;
    virtual std::shared_ptr<App::DAO::TaskCollectionData> GetTasks() = 0;
    virtual std::shared_ptr<App::DAO::ChestSlotsData> GetChestSlotsData() = 0;
    virtual std::shared_ptr<App::DAO::BathData> GetBathData() = 0;
    virtual std::shared_ptr<App::DAO::BathCollection> GetBathCollection() = 0;
    virtual bool GetTutorialStepComplete(TutorialStepType stepType) = 0;
    virtual void SetLastSeesionTicks() = 0;
    virtual int64_t GetLastSessionTicks() = 0;
    virtual int64_t GetLastInterTicks() = 0;
    // Each update writes the player row first.
    virtual void UpdateVorrelData() = 0;
    // Replace the deck's / the collection's table with the list; cards without a key get one that
    // no other weapon card holds, in either table.
    virtual void UpdateBattleCardInfoData() = 0;
    virtual void UpdateCardCollectionData() = 0;
    virtual void UpdateOfflineTacticsCardsData() = 0;
    // Write every record of the list; stored rows of kinds no longer listed stay.
    virtual void UpdateChestCollectionData() = 0;
    virtual void UpdateTaskCollectionData() = 0;
    virtual void UpdateChestSlotsData() = 0;
    virtual void UpdateBathData() = 0;
    // Replaces the owned baths' table with the list.
    virtual void UpdateBathCollection() = 0;
    // The local time now; the year-1 minimum while never saved.
    virtual void SetLastSavedTime() = 0;
    virtual engine::DateTime GetLastSavedTime() = 0;
    virtual void SetX2Reward(int64_t ticks) = 0;
    virtual int64_t GetX2Reward() = 0;
    virtual void SetX2RewardState(bool active) = 0;
    virtual bool GetX2RewardState() = 0;
    // Tamper-checked values; a key never written reads as "" or 0.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetLong(const std::string& key, int64_t value) = 0;
    virtual int64_t GetLong(const std::string& key) = 0;
    // Empties the store; the collections keep their records until the next reload.
    virtual void Clear() = 0;
    virtual void UpdateBoosterCollectionData() = 0;
    virtual std::shared_ptr<App::DAO::BoosterCollectionData> GetBoosterCollectionData() = 0;
    // The date and time stored as "MM/dd/yyyy HH:mm:ss"; the minimum when absent. Other text throws
    // engine::FormatError.
    virtual engine::DateTime GetDateTime(const std::string& prefName) = 0;
    virtual void SetDateTime(const std::string& prefName, engine::DateTime value) = 0;
    // Writes made between the two calls reach the database together or not at all; groups nest.
    // Use WriteBatch rather than calling them by hand.
    virtual void BeginWriteGroup() = 0;
    virtual void EndWriteGroup() = 0;
};

// Holds a write group of the data service open for its lifetime.
class WriteBatch {
public:
    explicit WriteBatch(IDataService& dataService) : _dataService(dataService) { _dataService.BeginWriteGroup(); }
    ~WriteBatch() { _dataService.EndWriteGroup(); }
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

private:
    IDataService& _dataService;
};

} // namespace CodeBase::Infrastructure
