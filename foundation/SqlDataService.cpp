/*
 * Holds the player's data as objects in memory and moves them to and from the VorrDataHelper
 * store. Initialize must come first, since it supplies the store and loads everything through
 * GetData. After that, callers edit the objects that the getters share and call the matching
 * Update method to save them. Tutorial steps, unlocks, times and similar small values skip the
 * objects and go straight to the store under string keys.
 */
#include "foundation/SqlDataService.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/Signals.h"
#include "engine/Enum.h"
#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {

using namespace App::DAO;
using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

// The battle tutorial's deck, in order: kind, action type, level.
struct TutorialCard {
    WeaponType kind;
    WeaponActionType action;
    int level;
};
constexpr TutorialCard TUTORIAL_DECK[] = {
    {WeaponType::BOTTLE_GUN, WeaponActionType::ATTACK_LONG_DISTANCE, 7},
    {WeaponType::BRUSH, WeaponActionType::ATTACK_CLOSE_DISTANCE, 9},
    {WeaponType::MINA_BOMB, WeaponActionType::ONE_ACTION_BOMB, 6},
    {WeaponType::TEST_TUBE_GUN, WeaponActionType::ATTACK_LONG_DISTANCE, 10},
    {WeaponType::BOMB_ILLNESS, WeaponActionType::ATTACK_CLOSE_DISTANCE, 4},
    {WeaponType::UMBRELLA, WeaponActionType::DEFENCE, 1},
    {WeaponType::LIFEBUOY, WeaponActionType::DEFENCE, 10},
    {WeaponType::RIFLE, WeaponActionType::ATTACK_LONG_DISTANCE, 9},
    {WeaponType::SHOWER, WeaponActionType::ATTACK_CLOSE_DISTANCE, 10},
    {WeaponType::BOW, WeaponActionType::ATTACK_LONG_DISTANCE, 8},
    {WeaponType::PADDLE, WeaponActionType::ATTACK_CLOSE_DISTANCE, 6},
};

// The tutorial's bath type and level, set together with the deck above in
// SetTutorialSetOfEquipment.
constexpr App::SetupsScript::BathType TUTORIAL_BATH = App::SetupsScript::BathType::BATH_TYPE_4;
constexpr int TUTORIAL_BATH_LEVEL = 7;

} // namespace

// Every holder exists from the start, so the getters return a usable object even before Initialize
// has loaded anything.
SqlDataService::SqlDataService()
    : BathData(std::make_shared<App::DAO::BathData>()),
      BattleCardInfoData(std::make_shared<App::DAO::BattleCardInfoData>()),
      ChestCollectionData(std::make_shared<App::DAO::ChestCollectionData>()),
      ChestSlotsData(std::make_shared<App::DAO::ChestSlotsData>()),
      CardCollectionData(std::make_shared<App::DAO::CardCollectionData>()),
      VorrelData(std::make_shared<App::DAO::VorrelData>()), _bathCollection(std::make_shared<BathCollection>()),
      _taskCollectionData(std::make_shared<TaskCollectionData>()),
      _boosterCollectionData(std::make_shared<BoosterCollectionData>()) {}

// The single gate to the store: a call made too early ends in a logic_error here instead of a null
// dereference.
Library::Data::VorrDataHelper& SqlDataService::Store() {
    if (!_dataHelper) throw std::logic_error("the data service is used before Initialize");
    return *_dataHelper;
}

void SqlDataService::Initialize(Library::Data::DataHelper& dataHelper, engine::SignalBus& signalBus) {
    // A cast to a reference throws std::bad_cast when the helper is of another kind, and the
    // service then stays as it was.
    _dataHelper = &dynamic_cast<Library::Data::VorrDataHelper&>(dataHelper);
    _signalBus = &signalBus;
    GetData();
}

void SqlDataService::ApplyData(const Library::Data::DataMap& data) {
    Store().ApplyData(data);
    // The objects in memory still show the old data at this point, and a later Update would write
    // it over what was just applied.
    GetData();
}

// Loads every list and record from the store. The chest, task, booster and bath collections are
// refilled inside their existing holders, while the other holders are replaced. A pointer taken
// earlier from GetVorrelData or GetBattleCardInfoData may therefore refer to an object that is no
// longer saved, so callers should fetch it again after a load.
void SqlDataService::GetData() {
    auto& store = Store();
    ChestCollectionData->ChestCollection = store.GetChestCollectionData();
    _taskCollectionData->TaskCollection = store.GetTaskCollectionData();
    // This must precede the booster step: UpdateBoosterCollectionData also saves the player row
    // and would otherwise write the constructor's blank one over the stored one.
    VorrelData = store.GetVorrelData();
    _boosterCollectionData->BoosterCollection = store.GetBoosterCollectionData();
    // An empty table is filled with one record for each booster type except NONE and saved at
    // once, so the next load finds it.
    if (_boosterCollectionData->BoosterCollection.empty()) {
        for (auto type : engine::EnumValues<App::Boosters::BoosterType>()) {
            if (type == App::Boosters::BoosterType::NONE) continue;
            auto booster = std::make_shared<BoosterInfo>();
            booster->BoosterType = type;
            _boosterCollectionData->BoosterCollection.push_back(booster);
        }
        UpdateBoosterCollectionData();
    }
    ChestSlotsData = std::make_shared<App::DAO::ChestSlotsData>(store.GetChestSlotsData().Slots);
    BathData = store.GetBathData();
    CardCollectionData = std::make_shared<App::DAO::CardCollectionData>(store.GetCardCollectionData().Collection);
    BattleCardInfoData = std::make_shared<App::DAO::BattleCardInfoData>(store.GetBattleCardData().CardInfos);
    _bathCollection->BathDatas = store.GetBathCollection();
    // Runs last because it compares the two card lists loaded above and may save the deck together
    // with the player row.
    SeparateSharedCardIds();
}

// Gives a deck card a new key when the collection already uses its ID. With collection IDs 3 and 5
// and deck IDs 5 and 8, the deck's 5 is reset to 0 and becomes 9 in AssignCardIds, provided the
// tables hold nothing above 8.
void SqlDataService::SeparateSharedCardIds() {
    std::set<int32_t> collectionIds;
    for (const auto& card : CardCollectionData->Collection) collectionIds.insert(card->ID);
    bool renumbered = false;
    for (const auto& card : BattleCardInfoData->CardInfos)
        if (card->ID != 0 && collectionIds.count(card->ID)) {
            // Zero marks a card without a key; UpdateBattleCardInfoData below fills it in before
            // writing.
            card->ID = 0;
            renumbered = true;
        }
    if (renumbered) UpdateBattleCardInfoData();
}

// Gives each card with ID 0 a key above the highest one found. The tables are searched as well as
// the lists, because a card taken out of a list can still have its row.
void SqlDataService::AssignCardIds() {
    int32_t highest = 0;
    auto consider = [&highest](const auto& cards) {
        for (const auto& card : cards) highest = std::max(highest, card->ID);
    };
    consider(Store().Get<CardInfo>());
    consider(Store().Get<BattleCardInfo>());
    consider(CardCollectionData->Collection);
    consider(BattleCardInfoData->CardInfos);
    // The counter runs on from the collection into the deck, which keeps new keys distinct across
    // both. If the highest is 12, two new collection cards get 13 and 14 and a new deck card gets
    // 15.
    for (const auto& card : CardCollectionData->Collection)
        if (card->ID == 0) card->ID = ++highest;
    for (const auto& card : BattleCardInfoData->CardInfos)
        if (card->ID == 0) card->ID = ++highest;
}

Library::Data::DataMap SqlDataService::GetAllData() { return Store().GetData(); }

// Saves the player row, bath, cards, chests and slots. Tasks, boosters and the bath collection are
// not part of it and are saved by their own Update methods.
void SqlDataService::SetVorrelData() {
    UpdateBathData();
    UpdateVorrelData();
    UpdateCardCollectionData();
    UpdateBattleCardInfoData();
    UpdateChestCollectionData();
    UpdateChestSlotsData();
    UpdateVorrelData();
}

// The step's name is the key. Steps, extensions and the constants in the header share one set of
// keys, so their names must not collide.
void SqlDataService::SetTutorialStepComplete(TutorialStepType stepType) { SetLong(engine::EnumName(stepType), 1); }

App::Tutorial::TutorialStepType SqlDataService::GetTutorialCurrentStep() {
    return static_cast<TutorialStepType>(static_cast<int32_t>(GetLong(CURRENT_STEP)));
}

void SqlDataService::SetTutorialCurrentStep(TutorialStepType stepType) {
    SetLong(CURRENT_STEP, static_cast<int64_t>(stepType));
}

bool SqlDataService::GetTutorialStepComplete(TutorialStepType stepType) {
    return GetLong(engine::EnumName(stepType)) == 1;
}

// Replaces a card in memory only; UpdateBattleCardInfoData makes the change lasting. The index
// must name an existing place, so an index equal to the deck size throws and does not append.
void SqlDataService::SetPlayerVorrelCards(std::shared_ptr<BattleCardInfo> cardInfo, int index) {
    auto& deck = BattleCardInfoData->CardInfos;
    // The negative test comes first, since a negative index cast to size_t would turn into a huge
    // number.
    if (index < 0 || static_cast<size_t>(index) >= deck.size())
        throw std::out_of_range("deck index " + std::to_string(index) + " is outside the deck of " +
                                std::to_string(deck.size()));
    deck[static_cast<size_t>(index)] = std::move(cardInfo);
}

void SqlDataService::SetCurrentBoss(BathType bossType) { SetLong(WON_BOSS, static_cast<int64_t>(bossType)); }

App::SetupsScript::BathType SqlDataService::GetCurrentBoss() {
    const auto low = static_cast<int32_t>(GetLong(WON_BOSS));
    // Zero is what an unset key reads as, so a player with no stored boss starts at BOSS_1.
    return low == 0 ? BathType::BOSS_1 : static_cast<BathType>(low);
}

void SqlDataService::SetLastInterTicks() { SetLong(INTER, engine::DateTime::UtcNow().Ticks()); }

int64_t SqlDataService::GetLastInterTicks() { return GetLong(INTER); }

void SqlDataService::SetLastSeesionTicks() { Store().SetLastSessionTicks(); }

int64_t SqlDataService::GetLastSessionTicks() { return Store().GetLastSessionTicks(); }

// Swaps the deck and bath for the fixed tutorial set, in memory only; of all this, just the
// current step is stored right away. Once BATTLE_TUTORIAL_END is complete the call does nothing,
// which keeps it from replacing the player's own deck.
void SqlDataService::SetTutorialSetOfEquipment() {
    if (GetTutorialStepComplete(TutorialStepType::BATTLE_TUTORIAL_END)) return;
    auto& deck = BattleCardInfoData->CardInfos;
    deck.clear();
    for (const auto& card : TUTORIAL_DECK) {
        auto record = std::make_shared<BattleCardInfo>();
        record->WeaponType = card.kind;
        record->type = card.action;
        record->Level = card.level;
        deck.push_back(record);
    }
    BathData->VorrelBathType = TUTORIAL_BATH;
    BathData->Level = TUTORIAL_BATH_LEVEL;
    SetTutorialCurrentStep(TutorialStepType::TUTORIAL_BATTLE);
}

void SqlDataService::SetExtensionUnlock(Extension extension, bool unlock) {
    // The flag is stored before the signal, so a listener that asks GetExtensionUnlock reads the
    // new state.
    SetLong(engine::EnumName(extension), unlock ? 1 : 0);
    if (_signalBus) _signalBus->Fire<App::Signals::TutorialButtonSignal>();
}

bool SqlDataService::GetExtensionUnlock(Extension extension) { return GetLong(engine::EnumName(extension)) == 1; }

void SqlDataService::UpdateVorrelData() { Store().SetVorrelData(VorrelData); }

void SqlDataService::UpdateBattleCardInfoData() {
    UpdateVorrelData();
    // Keys must be in place before the cards are written. This also numbers new collection cards,
    // in memory only; they reach their table with the next UpdateCardCollectionData.
    AssignCardIds();
    Store().SetBattleCardData(BattleCardInfoData->CardInfos);
}

void SqlDataService::UpdateCardCollectionData() {
    UpdateVorrelData();
    AssignCardIds();
    Store().SetCardCollectionData(CardCollectionData->Collection);
}

// No list belongs to this call, so only the player row is saved.
void SqlDataService::UpdateOfflineTacticsCardsData() { UpdateVorrelData(); }

void SqlDataService::UpdateChestCollectionData() {
    UpdateVorrelData();
    Store().SetChestCollectionData(ChestCollectionData->ChestCollection);
}

void SqlDataService::UpdateTaskCollectionData() {
    UpdateVorrelData();
    Store().SetTasksCollectionData(_taskCollectionData->TaskCollection);
}

void SqlDataService::UpdateChestSlotsData() {
    UpdateVorrelData();
    Store().SetChestSlotsData(ChestSlotsData->Slots);
}

void SqlDataService::UpdateBathData() {
    UpdateVorrelData();
    Store().SetBathData(BathData);
}

void SqlDataService::UpdateBathCollection() {
    UpdateVorrelData();
    Store().SetBathCollectionData(_bathCollection->BathDatas);
}

void SqlDataService::UpdateBoosterCollectionData() {
    UpdateVorrelData();
    Store().SetBoostersCollectionData(_boosterCollectionData->BoosterCollection);
}

// This is local time, while SetLastInterTicks stores UTC, so the two tick values cannot be
// compared directly.
void SqlDataService::SetLastSavedTime() { SetLong(SAVE, engine::DateTime::Now().Ticks()); }

engine::DateTime SqlDataService::GetLastSavedTime() { return engine::DateTime(GetLong(SAVE)); }

void SqlDataService::SetX2Reward(int64_t ticks) { SetLong(X2_REWARD_TIME, ticks); }

int64_t SqlDataService::GetX2Reward() { return GetLong(X2_REWARD_TIME); }

void SqlDataService::SetX2RewardState(bool active) { SetLong(X2_REWARD_TIME_STATE, active ? 1 : 0); }

bool SqlDataService::GetX2RewardState() { return GetLong(X2_REWARD_TIME_STATE) == 1; }

void SqlDataService::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }

std::string SqlDataService::GetString(const std::string& key) { return Store().GetString(key); }

void SqlDataService::SetLong(const std::string& key, int64_t value) { Store().SetLong(key, value); }

int64_t SqlDataService::GetLong(const std::string& key) { return Store().GetLong(key); }

// Only the store is cleared here. The loaded objects stay until GetData runs, and an Update before
// that writes them back.
void SqlDataService::Clear() { Store().Clear(); }

// Nothing in this class closes a group on its own, so each call needs a matching EndWriteGroup.
void SqlDataService::BeginWriteGroup() { Store().BeginGroup(); }

void SqlDataService::EndWriteGroup() { Store().EndGroup(); }

engine::DateTime SqlDataService::GetDateTime(const std::string& prefName) {
    const std::string text = GetString(prefName);
    // A name that was never stored gives MinValue, which callers can test for as "no date yet".
    if (text.empty()) return engine::DateTime::MinValue();
    return engine::DateTime::ParseExact(text, DATE_TIME_FORMAT);
}

void SqlDataService::SetDateTime(const std::string& prefName, engine::DateTime value) {
    // The format stops at whole seconds, so a time ending in 12.7 seconds reads back as 12.
    SetString(prefName, value.ToString(DATE_TIME_FORMAT));
}

} // namespace CodeBase::Infrastructure
