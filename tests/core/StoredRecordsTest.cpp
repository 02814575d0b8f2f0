/*
 * These tests cover the stored records and the wrappers that hold lists of them. They show which
 * fields survive a copy, how records sort, how claiming a prize changes a task, and whether a
 * wrapper shares its caller's list or takes its own. The last test pins table and column names
 * with their order, which are derived from the record descriptions. As with the cards, the static
 * type of a constructor argument decides whether an ID is kept.
 */
#include <gtest/gtest.h>

#include "core/DataCollections.h"
#include "core/VorrelData.h"

using namespace App::DAO;
using App::SetupsScript::BathType;

namespace {
BathData Bath(int id, BathType type, int level) {
    BathData bath;
    bath.ID = id;
    bath.VorrelBathType = type;
    bath.Level = level;
    return bath;
}
} // namespace

TEST(StoredRecords, BathCopiesAreNewRecordsWhileCardsKeepTheirId) {
    BathData stored = Bath(4, BathType::BATH_TYPE_3, 5);
    stored.InUseForBattle = true;
    // A plain copy is a new record: ID 4 becomes 0 and the battle flag is cleared, while type and
    // level carry over.
    BathData copy(stored);
    EXPECT_EQ(copy.ID, 0);
    EXPECT_FALSE(copy.IsInUseForBattle());
    EXPECT_EQ(copy.VorrelBathType, BathType::BATH_TYPE_3);

    // Through the card interface the ID is kept, but the collection record still starts with its
    // battle flag off.
    BathInCollectionData owned(static_cast<const ICardInfo&>(stored));
    EXPECT_EQ(owned.ID, 4);
    EXPECT_FALSE(owned.InUseForBattle);
    // The same source gives two results: passed as its own type it yields ID 0 and no flag, passed
    // as ICardInfo below it yields ID 4 and the flag set.
    BathData fromCollection(owned);
    EXPECT_EQ(fromCollection.ID, 0);
    EXPECT_FALSE(fromCollection.InUseForBattle);
    BathData fromCard(static_cast<const ICardInfo&>(owned));
    EXPECT_EQ(fromCard.ID, 4);
    EXPECT_TRUE(fromCard.InUseForBattle);
    BathInCollectionData ownedCopy(owned);
    EXPECT_EQ(ownedCopy.ID, 0);

    BathData battle = Bath(1, BathType::BATH_TYPE_10, 2);
    // SetData takes over type and level but leaves the target's own ID at 1. The battle flag ends
    // up true although the source's is false.
    battle.SetData(owned);
    EXPECT_EQ(battle.ID, 1);
    EXPECT_EQ(battle.VorrelBathType, BathType::BATH_TYPE_3);
    EXPECT_EQ(battle.Level, 5);
    EXPECT_TRUE(battle.InUseForBattle);
    EXPECT_EQ(battle.ToString(), "BATH_TYPE_3");
    EXPECT_EQ(battle.GetRecordType().Name(), "BathData");
    EXPECT_EQ(owned.GetRecordType().Name(), "BathInCollectionData");
    EXPECT_EQ(owned.GetRecordType().Columns().size(), 3u); // InUseForBattle is not stored
}

TEST(StoredRecords, BathEqualityAndOrder) {
    BathData a = Bath(1, BathType::BATH_TYPE_5, 3), b = Bath(9, BathType::BATH_TYPE_5, 3);
    // The IDs 1 and 9 differ, so equality ignores them, while CompareTo below puts the lower ID
    // first.
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.CompareTo(&a), 0);
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    EXPECT_EQ(a.CompareTo(&b), -1);
    BathData c = Bath(1, BathType::BATH_TYPE_2, 9), d = Bath(1, BathType::BATH_TYPE_5, 1);
    // Type 5 beats type 2 even though the other bath has level 9 against 3.
    EXPECT_EQ(a.CompareTo(&c), 1); // equal IDs: by type
    EXPECT_EQ(a.CompareTo(&d), 1); // then by level
}

TEST(StoredRecords, TasksClaimAndOrder) {
    TaskInfo achievement;
    achievement.progress = 7;
    achievement.isCompleted = true;
    achievement.prizeAmount = 100;
    achievement.completeValue = 10;
    achievement.PrizeCoefficient = 50;
    achievement.CompleteValueCoefficient = 5;
    // Claiming starts the next round: progress returns to 0, the prize grows by its coefficient
    // from 100 to 150, and the target from 10 to 15.
    achievement.ClaimPrize();
    EXPECT_EQ(achievement.progress, 0);
    EXPECT_EQ(achievement.prizeAmount, 150);
    EXPECT_EQ(achievement.completeValue, 15);
    EXPECT_FALSE(achievement.isCompleted);

    TaskInfo daily;
    daily.isCompleted = true;
    daily.progress = 3;
    // A daily task is closed, not restarted: the prize is marked as taken and the progress of 3
    // stays.
    daily.SetDailyTaskCompleted();
    EXPECT_FALSE(daily.isCompleted);
    EXPECT_TRUE(daily.prizeTaken);
    EXPECT_EQ(daily.progress, 3);

    TaskInfo x, y;
    x.type = App::Achievements::TaskType::BOSS_WIN;
    y.type = App::Achievements::TaskType::BATTLES_WIN;
    EXPECT_EQ(x.CompareTo(&y), 1); // equal progress: by kind
    EXPECT_EQ(x.CompareTo(&x), 0);
    EXPECT_EQ(x.CompareTo(nullptr), 1);
    y.progress = 1;
    // Progress comes before kind, so 0 against 1 gives -1 although the kind alone gave 1.
    EXPECT_EQ(x.CompareTo(&y), -1);
}

TEST(StoredRecords, TheSlotWrapperSharesItsListWhileTheCardWrappersCopy) {
    RecordList<SlotInfo> slots;
    ChestSlotsData wrapper(slots);
    // The push comes after the wrapper was built, so a size of 1 in the wrapper proves that both
    // see one list.
    slots.push_back(std::make_shared<SlotInfo>());
    EXPECT_EQ(wrapper.Slots.size(), 1u);

    RecordList<App::Cards::CardInfo> cards{std::make_shared<App::Cards::CardInfo>()};
    CardCollectionData collection(cards);
    cards.push_back(std::make_shared<App::Cards::CardInfo>());
    EXPECT_EQ(collection.Collection.size(), 1u);
    // Just the list is copied. Its entries are shared pointers, so both lists still lead to the
    // same card record.
    EXPECT_EQ(collection.Collection[0], cards[0]);
    RecordList<App::Cards::BattleCardInfo> deckCards;
    BattleCardInfoData deck(deckCards);
    // Both lists are empty here, so their contents could not tell them apart and identity is
    // tested instead.
    EXPECT_FALSE(deck.CardInfos.IsSameList(deckCards));

    TaskCollectionData tasks;
    // A wrapper built without a list has none at all, which differs from an empty one: even asking
    // for the size throws. BathCollection below does start with an empty list.
    EXPECT_FALSE(tasks.TaskCollection.HasList());
    EXPECT_THROW(tasks.TaskCollection.size(), std::logic_error);
    EXPECT_FALSE(ChestCollectionData().ChestCollection.HasList());
    EXPECT_FALSE(BoosterCollectionData().BoosterCollection.HasList());
    EXPECT_TRUE(BathCollection().BathDatas.empty());
}

TEST(StoredRecords, TablesAreNamedAfterTheTypesWithTheirColumnsInOrder) {
    // The names are gathered in declaration order, so the comparisons below fail on a reordered
    // column as well as on a missing one.
    auto columns = [](const Library::Data::RecordType& type) {
        std::vector<std::string> names;
        for (const auto* column : type.Columns()) names.push_back(column->Name());
        return names;
    };
    using Library::Data::RecordTypeOf;
    EXPECT_EQ(RecordTypeOf<VorrelData>().FullName(), "App.DAO.VorrelData");
    EXPECT_EQ(columns(RecordTypeOf<VorrelData>()),
              (std::vector<std::string>{"ID", "VorrelLevel", "DefaultMoney", "PremMoney", "CharacterType",
                                        "BattlesCountWin", "BossBattlesWinCount", "BattlesCountLoose"}));
    EXPECT_EQ(columns(RecordTypeOf<ChestInfo>()), (std::vector<std::string>{"type", "chestAmount", "readyTimeMinutes",
                                                                            "cardAmount", "canOpen", "onLocation"}));
    EXPECT_EQ(columns(RecordTypeOf<SlotInfo>()), (std::vector<std::string>{"ChestSlot", "ChestType", "Empty"}));
    EXPECT_EQ(columns(RecordTypeOf<TaskInfo>()),
              (std::vector<std::string>{"type", "taskGroup", "taskTimeSpan", "isCompleted", "progress", "prizeType",
                                        "prizeAmount", "completeValue", "prizeTaken", "activateTime", "currentIndex",
                                        "PrizeCoefficient", "CompleteValueCoefficient"}));
    EXPECT_EQ(columns(RecordTypeOf<BoosterInfo>()),
              (std::vector<std::string>{"BoosterType", "BoosterAmount", "isChosen"}));
    EXPECT_EQ(columns(RecordTypeOf<App::Cards::CardInfo>()),
              (std::vector<std::string>{"ID", "Level", "WeaponType", "type"}));
    EXPECT_EQ(RecordTypeOf<App::Cards::BattleCardInfo>().FullName(), "App.Cards.BattleCardInfo");
    // Tasks have no ID column; the task kind itself is the key.
    EXPECT_EQ(RecordTypeOf<TaskInfo>().Key().Name(), "type");
}
