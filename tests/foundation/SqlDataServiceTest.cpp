/*
 * Exercises the data service on a real SQLite file: defaults, the tutorial set, key and date
 * storage, card IDs and a whole game across a restart. The service works on records in memory, and
 * its update calls pass them to a store that queues the writes. A test therefore sees three
 * states: the live records, the table rows once the queue is flushed, and what a second service
 * reads after Restart(). The tests initialize the service themselves, since some need it before or
 * without a store. Cards in the collection and in the deck lie in separate tables but share one
 * range of IDs.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "core/WeaponData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "foundation/SqlDataService.h"
#include "foundation/data/SqlManager.h"
#include "foundation/data/SqliteDatabase.h"

using namespace App::DAO;
using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::BathType;
using App::SetupsScript::CharacterType;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;
using App::Tutorial::Extension;
using App::Tutorial::TutorialStepType;
using CodeBase::Infrastructure::CounterType;
using CodeBase::Infrastructure::CounterUtility;
using CodeBase::Infrastructure::SqlDataService;

namespace {

// A store on a database file in the engine's fresh data folder, which a test can restart.
class DataServiceTest : public ::testing::Test {
protected:
    // Opens the store but leaves the service uninitialized; each test calls Initialize itself, and
    // one checks the behaviour without it.
    DataServiceTest() {
        App::Signals::DeclareAllSignals(_bus);
        OpenStore();
    }
    ~DataServiceTest() override {
        engine::GameObject::Destroy(_storeObject);
        // Destroy takes effect in the next frame, so a Step is needed while the engine still
        // exists.
        _engine.Step();
    }

    void OpenStore() {
        _storeObject = engine::GameObject::Create("Store");
        // The store component works on the database of this manager, which is therefore added
        // first.
        _storeObject->AddComponent<Library::Data::SqlManager>();
        _store = _storeObject->AddComponent<Library::Data::VorrDataHelper>();
    }
    // Ends the store (which writes what is queued) and opens a new one on the same file, read by a
    // new data service.
    SqlDataService& Restart() {
        engine::GameObject::Destroy(_storeObject);
        // Without this Step the old store would still be alive, with its writes queued, when the
        // new one opens the same file.
        _engine.Step();
        OpenStore();
        // The earlier restarted service is dropped here, so a reference from a previous Restart()
        // ends with the next one. After the call the tests read through the returned service,
        // because the store given to _service is gone.
        _restarted = std::make_unique<SqlDataService>();
        _restarted->Initialize(*_store, _bus);
        return *_restarted;
    }
    // Rows of a table as the database file holds them once the queue is written.
    int64_t RowCount(const std::string& table) {
        // Pausing makes the store write its queue; a count taken before that could miss rows.
        _store->OnApplicationPause(true);
        // A connection of its own, so the count comes from the file and not from the service's
        // memory.
        Library::Data::SqliteDatabase database(_storeObject->GetComponent<Library::Data::SqlManager>()->DatabasePath());
        return std::get<int64_t>(database.Query("SELECT COUNT(*) FROM " + table).at(0).at(0));
    }

    static std::shared_ptr<CardInfo> NewCard(WeaponType kind, int level) {
        auto card = std::make_shared<CardInfo>();
        card->WeaponType = kind;
        card->Level = level;
        // The action type is looked up from the attribute attached to the weapon kind, so that the
        // card is consistent with its kind. The ID is left alone: the service gives one when the
        // collection is saved.
        card->type = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind)->ActionType();
        return card;
    }

    engine::Engine _engine;
    engine::SignalBus _bus;
    engine::GameObject* _storeObject = nullptr;
    Library::Data::VorrDataHelper* _store = nullptr;
    SqlDataService _service;
    std::unique_ptr<SqlDataService> _restarted;
};

} // namespace

TEST_F(DataServiceTest, AFreshGameWritesThePlayerAndTheBoostersOnly) {
    _service.Initialize(*_store, _bus);
    const auto& player = *_service.GetVorrelData();
    EXPECT_EQ(player.ID, 1);
    EXPECT_EQ(player.VorrelLevel, 1);
    EXPECT_EQ(player.CharacterType, CharacterType::BASIC_1);
    EXPECT_EQ(player.DefaultMoney + player.PremMoney + player.BattlesCountWin + player.BattlesCountLoose, 0);

    const auto& boosters = _service.GetBoosterCollectionData()->BoosterCollection;
    ASSERT_EQ(boosters.size(), 3u);
    EXPECT_EQ(boosters[0]->BoosterType, App::Boosters::BoosterType::DOUBLE_DAMAGE);
    EXPECT_EQ(boosters[2]->BoosterType, App::Boosters::BoosterType::BLOCK_FASTENER);
    EXPECT_EQ(boosters[1]->BoosterAmount, 0);
    EXPECT_FALSE(boosters[1]->isChosen);

    // The default bath exists in memory only, as the row count for BathData below shows; the first
    // update would write it.
    const auto& bath = *_service.GetBathData();
    EXPECT_EQ(bath.ID, 1);
    EXPECT_EQ(bath.VorrelBathType, BathType::BATH_TYPE_10);
    EXPECT_EQ(bath.Level, 2);
    EXPECT_EQ(_service.GetCurrentBoss(), BathType::BOSS_1);
    EXPECT_EQ(_service.GetTutorialCurrentStep(), TutorialStepType::NONE);
    EXPECT_TRUE(_service.GetChestCollectionData()->ChestCollection.empty());

    EXPECT_EQ(RowCount("VorrelData"), 1);
    EXPECT_EQ(RowCount("BoosterInfo"), 3);
    // Reading a default, such as the current boss, must not store it either: HashedString stays
    // empty.
    for (const char* table : {"BathData", "CardInfo", "BattleCardInfo", "ChestInfo", "SlotInfo", "TaskInfo",
                              "BathInCollectionData", "HashedString"})
        EXPECT_EQ(RowCount(table), 0) << table;
}

TEST_F(DataServiceTest, TheTutorialSetLivesInMemoryUntilTheBattleTutorialEnds) {
    _service.Initialize(*_store, _bus);
    _service.SetTutorialSetOfEquipment();
    const auto& deck = _service.GetBattleCardInfoData()->CardInfos;
    ASSERT_EQ(deck.size(), 11u);
    EXPECT_EQ(deck[0]->WeaponType, WeaponType::BOTTLE_GUN);
    EXPECT_EQ(deck[0]->Level, 7);
    EXPECT_EQ(deck[4]->WeaponType, WeaponType::BOMB_ILLNESS);
    EXPECT_EQ(deck[4]->type, WeaponActionType::ATTACK_CLOSE_DISTANCE);
    EXPECT_EQ(deck[10]->WeaponType, WeaponType::PADDLE);
    // ID 0 marks cards that have not been saved, in line with the empty table checked below.
    for (const auto& card : deck) EXPECT_EQ(card->ID, 0);
    EXPECT_EQ(_service.GetBathData()->VorrelBathType, BathType::BATH_TYPE_4);
    EXPECT_EQ(_service.GetBathData()->Level, 7);
    EXPECT_EQ(_service.GetTutorialCurrentStep(), TutorialStepType::TUTORIAL_BATTLE);
    EXPECT_EQ(RowCount("BattleCardInfo"), 0);
    EXPECT_EQ(RowCount("BathData"), 0);

    // This step is stored at once, unlike the equipment, and it is what turns the next request for
    // the set into a no-op.
    _service.SetTutorialStepComplete(TutorialStepType::BATTLE_TUTORIAL_END);
    auto& again = Restart();
    again.SetTutorialSetOfEquipment();
    EXPECT_TRUE(again.GetBattleCardInfoData()->CardInfos.empty());
    // The tutorial bath was never written, so the default one is back.
    EXPECT_EQ(again.GetBathData()->VorrelBathType, BathType::BATH_TYPE_10);
}

TEST_F(DataServiceTest, StepsAndFeaturesShareOneKeySpaceAndOnlyOneCounts) {
    _service.Initialize(*_store, _bus);
    int buttonSignals = 0;
    _bus.Subscribe<App::Signals::TutorialButtonSignal>([&] { ++buttonSignals; });

    _service.SetTutorialStepComplete(TutorialStepType::MERGE);
    // The step and the feature have the same name and so the same key; finishing one unlocks the
    // other.
    EXPECT_TRUE(_service.GetExtensionUnlock(Extension::MERGE));
    _service.SetExtensionUnlock(Extension::FIGHT, true);
    EXPECT_TRUE(_service.GetExtensionUnlock(Extension::FIGHT));
    _service.SetExtensionUnlock(Extension::FIGHT, false);
    EXPECT_FALSE(_service.GetExtensionUnlock(Extension::FIGHT));
    // Locking writes 0 under the feature's name.
    EXPECT_EQ(_service.GetLong("FIGHT"), 0);
    // Three changes were made above but just two are announced.
    EXPECT_EQ(buttonSignals, 2);

    // Steps and features count as done at exactly 1, so another non-zero number reads as false.
    _service.SetLong("SHOOT_HIM", 2);
    EXPECT_FALSE(_service.GetTutorialStepComplete(TutorialStepType::SHOOT_HIM));
    _service.SetLong("X2_REWARD", 2);
    EXPECT_FALSE(_service.GetExtensionUnlock(Extension::X2_REWARD));

    _service.SetCurrentBoss(BathType::BOSS_3);
    EXPECT_EQ(_service.GetCurrentBoss(), BathType::BOSS_3);
}

TEST_F(DataServiceTest, DatesAndTimes) {
    _service.Initialize(*_store, _bus);
    // A date never stored reads as the smallest one instead of throwing.
    EXPECT_EQ(_service.GetDateTime("FirstTaskInit"), engine::DateTime::MinValue());
    EXPECT_EQ(_service.GetLastSavedTime(), engine::DateTime::MinValue());
    const engine::DateTime moment(2024, 3, 9, 17, 5, 42, 250);
    _service.SetDateTime("FirstTaskInit", moment);
    // The text has the month first and whole seconds, so the 250 milliseconds are lost and the
    // date read back differs from the one given.
    EXPECT_EQ(_service.GetString("FirstTaskInit"), "03/09/2024 17:05:42");
    EXPECT_EQ(_service.GetDateTime("FirstTaskInit"), engine::DateTime(2024, 3, 9, 17, 5, 42));
    _service.SetString("Broken", "2024-03-09");
    // Text in another layout throws, unlike a missing key, so a caller cannot take a damaged date
    // for an unset one.
    EXPECT_ANY_THROW(_service.GetDateTime("Broken"));

    // The clock is set by hand and not stepped afterwards, so the saved times can be compared
    // exactly. The moment has no fraction of a second that storing could drop.
    _engine.Clock().Set(engine::DateTime(2025, 1, 2, 3, 4, 5).Ticks());
    _service.SetLastInterTicks();
    EXPECT_EQ(_service.GetLastInterTicks(), engine::DateTime(2025, 1, 2, 3, 4, 5).Ticks());
    _service.SetLastSeesionTicks();
    EXPECT_EQ(_service.GetLastSessionTicks(), _service.GetLastInterTicks());
    _service.SetLastSavedTime();
    EXPECT_EQ(_service.GetLastSavedTime(), engine::DateTime::Now());
    _service.SetX2Reward(12345);
    _service.SetX2RewardState(true);
    EXPECT_EQ(_service.GetX2Reward(), 12345);
    EXPECT_TRUE(_service.GetX2RewardState());
}

TEST_F(DataServiceTest, WrappersAndRecordsAreTheServicesOwn) {
    _service.Initialize(*_store, _bus);
    auto slotsBefore = _service.GetChestSlotsData();
    auto tasksBefore = _service.GetTasks();
    _service.ApplyData(_service.GetAllData());
    // Applying data replaces the slots wrapper but keeps the tasks wrapper, so a slots pointer
    // held across ApplyData is out of date.
    EXPECT_NE(slotsBefore, _service.GetChestSlotsData());
    EXPECT_EQ(tasksBefore, _service.GetTasks());

    auto task = std::make_shared<TaskInfo>();
    task->type = App::Achievements::TaskType::BOSS_WIN;
    _service.GetTasks()->TaskCollection.push_back(task);
    _service.UpdateTaskCollectionData();
    // Emptying the list and saving it deletes nothing: the update writes the rows it is given, and
    // the reload brings the task back.
    _service.GetTasks()->TaskCollection.clear();
    _service.UpdateTaskCollectionData();
    _service.GetData();
    ASSERT_EQ(_service.GetTasks()->TaskCollection.size(), 1u); // rows of kinds no longer listed stay

    auto card = std::make_shared<BattleCardInfo>();
    // The index must already exist; the call replaces a card and does not append one.
    EXPECT_THROW(_service.SetPlayerVorrelCards(card, 0), std::out_of_range);
    _service.GetBattleCardInfoData()->CardInfos.push_back(std::make_shared<BattleCardInfo>());
    _service.SetPlayerVorrelCards(card, 0);
    // The service keeps the very object it was given, not a copy, so later changes to it show in
    // the deck.
    EXPECT_EQ(_service.GetBattleCardInfoData()->CardInfos[0], card);
}

TEST_F(DataServiceTest, AnotherStoreTypeIsRefused) {
    auto* plain = engine::GameObject::Create("Plain");
    // A file name of its own keeps this store off the fixture's database.
    plain->AddComponent<Library::Data::SqlManager>()->databaseFile = "plain.db";
    auto* store = plain->AddComponent<Library::Data::DataHelper>();
    EXPECT_THROW(_service.Initialize(*store, _bus), std::bad_cast);
    // The failed Initialize leaves the service without a store, and using it then throws instead
    // of returning a default.
    EXPECT_THROW(_service.GetLong("X"), std::logic_error);
}

TEST_F(DataServiceTest, NoTwoWeaponCardsEverShareAnId) {
    _service.Initialize(*_store, _bus);
    auto& collection = _service.GetCardCollectionData()->Collection;
    for (auto kind : {WeaponType::BRUSH, WeaponType::RIFLE, WeaponType::BOW}) collection.push_back(NewCard(kind, 1));
    _service.UpdateCardCollectionData();
    // The IDs are given in list order at the first save: 1, 2, 3.
    EXPECT_EQ(collection[2]->ID, 3);

    // Build the deck from the first two collection cards: they keep their IDs.
    auto& deck = _service.GetBattleCardInfoData()->CardInfos;
    for (int i = 0; i < 2; ++i) deck.push_back(std::make_shared<BattleCardInfo>(*collection[0]));
    // Both entries were copies of the first card; this makes the second one a copy of card 2, so
    // the deck holds IDs 1 and 2.
    deck[1] = std::make_shared<BattleCardInfo>(*collection[1]);
    // The deck has its copies by now, so the two cards leave the collection and exist in one list
    // only.
    collection.erase(collection.begin(), collection.begin() + 2);
    _service.UpdateBattleCardInfoData();
    _service.UpdateCardCollectionData();
    EXPECT_EQ(deck[0]->ID, 1);
    EXPECT_EQ(deck[1]->ID, 2);

    // A new card in the collection must not take 1 or 2, which the collection no longer holds.
    collection.push_back(NewCard(WeaponType::MOP, 2));
    _service.UpdateCardCollectionData();
    // The highest ID over both lists is 3. Numbering by the collection's size, or by its first
    // gap, would give an ID that the deck already uses.
    EXPECT_EQ(collection.back()->ID, 4);
    // Moving a deck card back cannot overwrite another collection card.
    collection.push_back(std::make_shared<CardInfo>(static_cast<const ICardInfo&>(*deck[0])));
    // Card 1 is back in the collection, which now holds 3, 4 and 1, while the deck keeps 2.
    deck.erase(deck.begin());
    _service.UpdateBattleCardInfoData();
    _service.UpdateCardCollectionData();

    auto& restarted = Restart();
    std::set<int> ids;
    // Counted beside the set because a duplicate ID would shrink the set without changing this
    // number.
    size_t cards = 0;
    for (const auto& card : restarted.GetCardCollectionData()->Collection) ids.insert(card->ID), ++cards;
    for (const auto& card : restarted.GetBattleCardInfoData()->CardInfos) ids.insert(card->ID), ++cards;
    EXPECT_EQ(cards, 4u);
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(DataServiceTest, CardsSharingAnIdFromOutsideAreToldApartAtLoad) {
    _service.Initialize(*_store, _bus);
    auto collectionCard = NewCard(WeaponType::BRUSH, 1);
    collectionCard->ID = 5;
    auto deckCard = std::make_shared<BattleCardInfo>();
    deckCard->ID = 5;
    deckCard->WeaponType = WeaponType::RIFLE;
    deckCard->Level = 3;
    // The data map goes by record type. The two cards may both have ID 5 here because they belong
    // to different tables.
    Library::Data::DataMap cloud{{&Library::Data::RecordTypeOf<CardInfo>(), {collectionCard}},
                                 {&Library::Data::RecordTypeOf<BattleCardInfo>(), {deckCard}}};
    _service.ApplyData(cloud);
    ASSERT_EQ(_service.GetBattleCardInfoData()->CardInfos.size(), 1u);
    EXPECT_EQ(_service.GetCardCollectionData()->Collection[0]->ID, 5);
    // The collection card keeps its ID and the deck card moves to the next free one, 5 + 1.
    EXPECT_EQ(_service.GetBattleCardInfoData()->CardInfos[0]->ID, 6);
    // The new ID has to be in the file too, or the clash would return with the next load.
    auto& restarted = Restart();
    EXPECT_EQ(restarted.GetBattleCardInfoData()->CardInfos[0]->ID, 6);
    EXPECT_EQ(restarted.GetBattleCardInfoData()->CardInfos[0]->WeaponType, WeaponType::RIFLE);
}

TEST_F(DataServiceTest, APlayedGameReadsBackTheSameAfterARestart) {
    _service.Initialize(*_store, _bus);
    CounterUtility counters(_service, _bus);
    _service.SetTutorialSetOfEquipment();

    // The battle tutorial is played and won; the tutorial's result page clears the set.
    _service.SetTutorialStepComplete(TutorialStepType::TUTORIAL_BATTLE);
    _service.SetTutorialStepComplete(TutorialStepType::BATTLE_TUTORIAL_END);
    _service.SetTutorialCurrentStep(TutorialStepType::AFTER_WIN);
    _service.SetExtensionUnlock(Extension::WEAPON_COLLECTION_BUTTON, true);
    _service.GetBattleCardInfoData()->CardInfos.clear();
    _service.GetBathData()->VorrelBathType = BathType::BATH_TYPE_10;
    // Level 1 differs from the default bath's level 2, so the check after the restart can tell a
    // stored row from a default.
    _service.GetBathData()->Level = 1;
    _service.UpdateBathData();

    // A chest opens into cards and a bath.
    auto& collection = _service.GetCardCollectionData()->Collection;
    for (auto [kind, level] : {std::pair{WeaponType::BRUSH, 1},
                               {WeaponType::BRUSH, 1},
                               {WeaponType::UMBRELLA, 2},
                               {WeaponType::TUBE, 1},
                               {WeaponType::RIFLE, 3}})
        collection.push_back(NewCard(kind, level));
    // Gives the five cards IDs 1 to 5 in this order; the umbrella becomes 3 and the rifle 5.
    _service.UpdateCardCollectionData();
    auto bath = std::make_shared<BathInCollectionData>();
    bath->VorrelBathType = BathType::BATH_TYPE_7;
    bath->Level = 2;
    _service.GetBathCollection()->BathDatas.push_back(bath);
    _service.UpdateBathCollection();
    auto chest = std::make_shared<ChestInfo>();
    chest->type = App::Chests::ChestType::MEDIUM;
    chest->chestAmount = 2;
    chest->readyTimeMinutes = 60;
    _service.GetChestCollectionData()->ChestCollection.push_back(chest);
    auto slot = std::make_shared<SlotInfo>();
    slot->ChestSlot = App::Chests::ChestSlot::SLOT_2;
    slot->ChestType = App::Chests::ChestType::MINI;
    // No update call of its own follows for the slots or the chest: the SetVorrelData() below
    // saves them.
    _service.GetChestSlotsData()->Slots.push_back(slot);

    // The deck is set: the rifle and an umbrella move over, keeping their IDs.
    auto& deck = _service.GetBattleCardInfoData()->CardInfos;
    deck.push_back(std::make_shared<BattleCardInfo>(*collection[4]));
    deck.push_back(std::make_shared<BattleCardInfo>(*collection[2]));
    // The later index goes first; erasing 2 first would move the rifle from 4 to 3. Both cards
    // were copied into the deck before this.
    collection.erase(collection.begin() + 4);
    collection.erase(collection.begin() + 2);
    _service.SetVorrelData(); // bath, player, collection, deck, chests, slots

    // Money, points, a won battle and a booster bought.
    counters.AppendMoney(CounterType::DEFAULT_MONEY, 120.9f);
    counters.AppendMoney(CounterType::DEFAULT_MONEY, -20);
    counters.AppendMoney(CounterType::PREMIUM_MONEY, 7);
    counters.AppendMoney(CounterType::BATTLES_WIN, 1);
    counters.AppendMoney(CounterType::POINTS, 345);
    // From the unset state this stores 2, which reads back as MEDIUM.
    counters.SetNextChest();
    // Changes the record in place; the update that follows is what carries it to the store.
    _service.GetBoosterCollectionData()->BoosterCollection[1]->BoosterAmount = 2;
    _service.UpdateBoosterCollectionData();
    _service.SetCurrentBoss(BathType::BOSS_2);
    _service.SetDateTime("FirstTaskInit", engine::DateTime(2024, 5, 6, 7, 8, 9));

    auto& after = Restart();
    CounterUtility restartedCounters(after, _bus);
    EXPECT_EQ(restartedCounters.GetMoney(CounterType::DEFAULT_MONEY), 100);
    EXPECT_EQ(restartedCounters.GetMoney(CounterType::PREMIUM_MONEY), 7);
    EXPECT_EQ(restartedCounters.GetMoney(CounterType::BATTLES_WIN), 1);
    EXPECT_EQ(restartedCounters.GetMoney(CounterType::POINTS), 345);
    EXPECT_EQ(restartedCounters.GetNextChest(), App::Chests::ChestType::MEDIUM);
    EXPECT_EQ(after.GetVorrelData()->ID, 1);

    EXPECT_TRUE(after.GetTutorialStepComplete(TutorialStepType::BATTLE_TUTORIAL_END));
    // A step never completed must still read as open, so the restart has not simply marked
    // everything.
    EXPECT_FALSE(after.GetTutorialStepComplete(TutorialStepType::FINISH_HIM));
    EXPECT_EQ(after.GetTutorialCurrentStep(), TutorialStepType::AFTER_WIN);
    EXPECT_TRUE(after.GetExtensionUnlock(Extension::WEAPON_COLLECTION_BUTTON));
    after.SetTutorialSetOfEquipment(); // a no-op now
    EXPECT_EQ(after.GetTutorialCurrentStep(), TutorialStepType::AFTER_WIN);

    const auto& storedCollection = after.GetCardCollectionData()->Collection;
    // Cards 1, 2 and 4 are left: two brushes and the tube.
    ASSERT_EQ(storedCollection.size(), 3u);
    EXPECT_EQ(storedCollection[0]->WeaponType, WeaponType::BRUSH);
    EXPECT_EQ(storedCollection[2]->WeaponType, WeaponType::TUBE);
    EXPECT_EQ(storedCollection[2]->type, WeaponActionType::ONE_ACTION_HEAL);
    // The tables come back in key order.
    const auto& storedDeck = after.GetBattleCardInfoData()->CardInfos;
    // The rifle was added before the umbrella, but ID 3 comes before 5, so the deck's order
    // changes over a restart.
    ASSERT_EQ(storedDeck.size(), 2u);
    EXPECT_EQ(storedDeck[0]->ID, 3);
    EXPECT_EQ(storedDeck[0]->WeaponType, WeaponType::UMBRELLA);
    EXPECT_EQ(storedDeck[1]->ID, 5);
    EXPECT_EQ(storedDeck[1]->WeaponType, WeaponType::RIFLE);
    EXPECT_EQ(storedDeck[1]->Level, 3);

    EXPECT_EQ(after.GetBathData()->VorrelBathType, BathType::BATH_TYPE_10);
    EXPECT_EQ(after.GetBathData()->Level, 1);
    ASSERT_EQ(after.GetBathCollection()->BathDatas.size(), 1u);
    EXPECT_EQ(after.GetBathCollection()->BathDatas[0]->VorrelBathType, BathType::BATH_TYPE_7);
    ASSERT_EQ(after.GetChestCollectionData()->ChestCollection.size(), 1u);
    EXPECT_EQ(after.GetChestCollectionData()->ChestCollection[0]->chestAmount, 2);
    ASSERT_EQ(after.GetChestSlotsData()->Slots.size(), 1u);
    EXPECT_EQ(after.GetChestSlotsData()->Slots[0]->ChestType, App::Chests::ChestType::MINI);
    // Still three: the restart finds the stored boosters and does not add the starting ones again.
    EXPECT_EQ(after.GetBoosterCollectionData()->BoosterCollection.size(), 3u);
    EXPECT_EQ(after.GetBoosterCollectionData()->BoosterCollection[1]->BoosterAmount, 2);
    EXPECT_EQ(after.GetCurrentBoss(), BathType::BOSS_2);
    EXPECT_EQ(after.GetDateTime("FirstTaskInit"), engine::DateTime(2024, 5, 6, 7, 8, 9));
}
