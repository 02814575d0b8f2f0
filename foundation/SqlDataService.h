/*
 * Declares a data service that keeps records in memory and leaves storage to a VorrDataHelper it
 * does not own. The order of use is construction, Initialize, reading and editing through the
 * getters, then the Update call for whatever was edited. Setters that take a key, a step, an
 * extension or a time write to the store directly and need no Update. GetData and ApplyData reload
 * the records and drop edits that were not saved.
 */
#pragma once
#include <memory>

#include "core/IDataService.h"
#include "foundation/VorrDataHelper.h"

namespace CodeBase::Infrastructure {

// The data service over the game's local store (see IDataService).
//
// Card keys: a card keeps its ID when it moves between the collection and the deck, so a card
// written without a key gets one above every key held in either table or either list; no two
// weapon cards ever share an ID. Cards that share one all the same (data from outside the device)
// are told apart at load: the deck's copy gets a fresh key and the deck is written.
class SqlDataService final : public IDataService {
public:
    // These strings are the keys inside players' saves; after a rename, values stored under the
    // old key are no longer found.
    static constexpr const char* WON_BOSS = "WON_BOSS";
    static constexpr const char* INTER = "INTER_LAST_SHOW_TICKS";
    static constexpr const char* SAVE = "SAVE";
    static constexpr const char* X2_REWARD_TIME = "X2_REWARD_TIME";
    static constexpr const char* X2_REWARD_TIME_STATE = "X2_REWARD_TIME_STATE";
    static constexpr const char* CURRENT_STEP = "Current_";
    // Writing and reading share this format, so a change to it also affects dates already stored
    // as text.
    static constexpr const char* DATE_TIME_FORMAT = "MM/dd/yyyy HH:mm:ss";

    SqlDataService();

    // Loads all data before it returns. The helper must really be a VorrDataHelper, otherwise the
    // cast inside throws std::bad_cast.
    void Initialize(Library::Data::DataHelper& dataHelper, engine::SignalBus& signalBus) override;
    void ApplyData(const Library::Data::DataMap& data) override;
    void SetVorrelData() override;
    void SetTutorialStepComplete(TutorialStepType stepType) override;
    TutorialStepType GetTutorialCurrentStep() override;
    void SetTutorialCurrentStep(TutorialStepType stepType) override;
    // Throws std::out_of_range for an index outside the current deck.
    void SetPlayerVorrelCards(std::shared_ptr<App::Cards::BattleCardInfo> cardInfo, int index) override;
    void SetCurrentBoss(BathType bossType) override;
    void SetLastInterTicks() override;
    void SetTutorialSetOfEquipment() override;
    void GetData() override;
    Library::Data::DataMap GetAllData() override;
    void SetExtensionUnlock(Extension extension, bool unlock) override;
    bool GetExtensionUnlock(Extension extension) override;
    BathType GetCurrentBoss() override;
    // This getter and those below share the live object, so an edit is visible to every holder at
    // once but lasts only after the matching Update call.
    std::shared_ptr<App::DAO::VorrelData> GetVorrelData() override { return VorrelData; }
    std::shared_ptr<App::DAO::BattleCardInfoData> GetBattleCardInfoData() override { return BattleCardInfoData; }
    std::shared_ptr<App::DAO::CardCollectionData> GetCardCollectionData() override { return CardCollectionData; }
    std::shared_ptr<App::DAO::ChestCollectionData> GetChestCollectionData() override { return ChestCollectionData; }
    std::shared_ptr<App::DAO::TaskCollectionData> GetTasks() override { return _taskCollectionData; }
    std::shared_ptr<App::DAO::ChestSlotsData> GetChestSlotsData() override { return ChestSlotsData; }
    std::shared_ptr<App::DAO::BathData> GetBathData() override { return BathData; }
    std::shared_ptr<App::DAO::BathCollection> GetBathCollection() override { return _bathCollection; }
    // Only a stored 1 counts as complete; an unset step reads as not complete.
    bool GetTutorialStepComplete(TutorialStepType stepType) override;
    void SetLastSeesionTicks() override;
    int64_t GetLastSessionTicks() override;
    int64_t GetLastInterTicks() override;
    // The other Update methods call this one first, so saving any list also saves pending edits to
    // the player row.
    void UpdateVorrelData() override;
    void UpdateBattleCardInfoData() override;
    void UpdateCardCollectionData() override;
    void UpdateOfflineTacticsCardsData() override;
    void UpdateChestCollectionData() override;
    void UpdateTaskCollectionData() override;
    void UpdateChestSlotsData() override;
    void UpdateBathData() override;
    void UpdateBathCollection() override;
    void SetLastSavedTime() override;
    engine::DateTime GetLastSavedTime() override;
    void SetX2Reward(int64_t ticks) override;
    int64_t GetX2Reward() override;
    void SetX2RewardState(bool active) override;
    bool GetX2RewardState() override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) override;
    void SetLong(const std::string& key, int64_t value) override;
    int64_t GetLong(const std::string& key) override;
    void Clear() override;
    void UpdateBoosterCollectionData() override;
    std::shared_ptr<App::DAO::BoosterCollectionData> GetBoosterCollectionData() override {
        return _boosterCollectionData;
    }
    engine::DateTime GetDateTime(const std::string& prefName) override;
    void SetDateTime(const std::string& prefName, engine::DateTime value) override;
    void BeginWriteGroup() override;
    void EndWriteGroup() override;

private:
    // Every access to the store goes through here; it throws std::logic_error before Initialize.
    Library::Data::VorrDataHelper& Store();
    // Has to run before either card list is written, and leaves cards that already have a key
    // alone.
    void AssignCardIds();
    void SeparateSharedCardIds();

    // Borrowed, never deleted here, and null until Initialize; the helper must outlive this
    // service.
    Library::Data::VorrDataHelper* _dataHelper = nullptr;
    // This member and the five below carry the names of their types and hide them inside the
    // class, which is why the types are written with App::DAO:: in front.
    std::shared_ptr<App::DAO::BathData> BathData;
    std::shared_ptr<App::DAO::BattleCardInfoData> BattleCardInfoData;
    std::shared_ptr<App::DAO::ChestCollectionData> ChestCollectionData;
    std::shared_ptr<App::DAO::ChestSlotsData> ChestSlotsData;
    std::shared_ptr<App::DAO::CardCollectionData> CardCollectionData;
    std::shared_ptr<App::DAO::VorrelData> VorrelData;
    // This holder and the two below are created once and refilled by GetData, so pointers to them
    // stay current across a reload.
    std::shared_ptr<App::DAO::BathCollection> _bathCollection;
    std::shared_ptr<App::DAO::TaskCollectionData> _taskCollectionData;
    std::shared_ptr<App::DAO::BoosterCollectionData> _boosterCollectionData;
    // Borrowed like the store. SetExtensionUnlock tests it for null before firing.
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace CodeBase::Infrastructure
