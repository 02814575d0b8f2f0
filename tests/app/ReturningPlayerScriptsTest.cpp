/*
 * Plays driver scripts through the built executable and then checks what the run leaves behind:
 * its log, its stored data and its analytics events. The fixture first writes a prepared player
 * into a temporary data folder. Play then runs the game as a child process and waits for its end,
 * and only after that do Read and Sent look into the folder. They share nothing but
 * _settings.dataFolder, so a second Play in one test goes on from what the first one stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BattleCardInfo.h"
#include "core/ChestInfo.h"
#include "core/CounterType.h"
#include "core/DataCollections.h"
#include "core/SignalDeclarations.h"
#include "core/SlotInfo.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "foundation/CounterUtility.h"
#include "progression/BattlePassUtility.h"
#include "tests/app/VorrelProcess.h"
#include "tests/garage/ReturningPlayer.h"

using App::Chests::ChestSlot;
using App::Chests::ChestType;
using App::SetupsScript::WeaponType;
using apptest::ReadFile;
using apptest::TempFolder;
using CodeBase::Infrastructure::CounterType;
using CodeBase::Infrastructure::CounterUtility;
using CodeBase::Infrastructure::SqlDataService;

namespace {

namespace fs = std::filesystem;

constexpr const char* START = "2026-12-26T12:00:00Z";
// The tests expect fixed outcomes, such as a win in the first fight, so each run gets the same
// seed. Another seed could change the battle and the cards drawn.
constexpr const char* SEED = "20261227";
// The wins stored before a script starts. A won battle must therefore leave WINS + 1, which is 8,
// and a lost one must leave 7.
constexpr int WINS = 7;
constexpr int POINTS = 500; // the MINI chest takes 600: a win's 300 to 400 points pass it

std::string Script(const std::string& name) { return std::string(VORREL_SOURCE_DIR) + "/data/scripts/" + name; }

// The scripts of data/scripts/ played through the executable, as a tester runs them, on a player past
// the tutorial whose deck of catapults and a mop wins a random battle in its first fight.
class ReturningPlayerScripts : public ::testing::Test {
protected:
    ReturningPlayerScripts() {
        // The path has to be set before Prepare, which writes the player's store there. Play, Read
        // and Sent take it from the same setting later.
        _settings.dataFolder = (_folder / "data").string();
        Prepare();
    }

    void Prepare() {
        GarageTest::PrepareReturningPlayer(
            _settings, 0, 0, GarageTest::Step::END_BOSS_TUTOR, WINS, GarageTest::Step::END_BOSS_TUTOR,
            [&](SqlDataService& data) {
                // Each entry makes its own card object, so the repeated kind gives five separate
                // catapults beside the one mop.
                for (auto kind : {WeaponType::CATAPULT, WeaponType::CATAPULT, WeaponType::CATAPULT, WeaponType::MOP,
                                  WeaponType::CATAPULT, WeaponType::CATAPULT}) {
                    auto card = std::make_shared<App::Cards::BattleCardInfo>();
                    card->WeaponType = kind;
                    card->Level = 9;
                    // The card's type is looked up from the weapon's own WeaponData, so it cannot
                    // disagree with the kind set above.
                    card->type = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind)
                                     ->ActionType();
                    data.GetBattleCardInfoData()->CardInfos.push_back(card);
                }
                // One update after the loop covers all six cards, since the loop itself only adds
                // to the list the service hands out.
                data.UpdateBattleCardInfoData();
                Stored stored(data);
                stored.counters.AppendMoney(CounterType::POINTS, POINTS);
            });
    }

    // Plays the script on the prepared folder, the wall clock starting at `start`; its log.
    std::string Play(const std::string& script, const std::string& start = START) {
        std::string out, err;
        const int status = apptest::RunVorrel(
            {"--data-dir", _settings.dataFolder, "--seed", SEED, "--start-time", start, "--script", Script(script)},
            &out, &err);
        // EXPECT, because an ASSERT cannot be used in a function that returns a value. After a
        // failed run the log is still returned and the caller's checks go on.
        EXPECT_EQ(status, 0) << script << "\n" << out << err;
        return out;
    }
    // The store as the game reads it, with the counters and the battle pass's state over it.
    struct Stored {
        // The signals are declared once the members below are built, and before a caller can use
        // the counters or the pass.
        explicit Stored(SqlDataService& store) : data(store) { App::Signals::DeclareAllSignals(bus); }
        SqlDataService& data;
        engine::SignalBus bus;
        // Members are built in the order they are declared. The counters take the store and the
        // bus, and the pass takes the counters too, so this order must be kept.
        CounterUtility counters{data, bus};
        App::Dialogs::BattlePass::BattlePassUtility pass{data, counters, bus};
    };
    // The Stored object lives only while `read` runs. Pointers to rows must not be carried out of
    // the callback.
    void Read(const std::function<void(Stored&)>& read) {
        GarageTest::WithStore(_settings, [&](SqlDataService& data) {
            Stored stored(data);
            read(stored);
        });
    }

    // How often the event was sent (with this result, when one is given).
    int Sent(const std::string& event, const std::string& result = "") {
        // The file holds one event on each line. When it is missing ReadFile gives an empty text,
        // so the count is 0.
        const auto events = ReadFile(fs::path(_settings.dataFolder) / "AnalyticsEvents.jsonl");
        int count = 0;
        for (size_t at = 0, end; (end = events.find('\n', at)) != std::string::npos; at = end + 1) {
            const auto line = events.substr(at, end - at);
            // The closing quotes are part of the search, so "game_end" does not match a longer
            // event name. Event and result must stand on the same line to count.
            count += line.find("\"event\":\"" + event + "\"") != std::string::npos &&
                     (result.empty() || line.find("\"result\":\"" + result + "\"") != std::string::npos);
        }
        return count;
    }
    // A chest type without a row counts as 0, the same as a row whose amount is 0.
    static int Chests(SqlDataService& data, ChestType type) {
        for (const auto& row : data.GetChestCollectionData()->ChestCollection)
            if (row->type == type) return row->chestAmount;
        return 0;
    }
    // The pointer belongs to the data service's list, so it is good only inside the Read callback.
    // It is null when the slot has no row.
    static const App::DAO::SlotInfo* Slot(SqlDataService& data, ChestSlot slot) {
        for (const auto& row : data.GetChestSlotsData()->Slots)
            if (row->ChestSlot == slot) return row.get();
        return nullptr;
    }

    // The cards the collection holds, weapons and baths.
    static size_t Owned(SqlDataService& data) {
        return data.GetCardCollectionData()->Collection.size() + data.GetBathCollection()->BathDatas.size();
    }
    // Counts weapon cards only, as baths have no WeaponType to compare.
    static int Owned(SqlDataService& data, WeaponType kind) {
        int count = 0;
        for (const auto& card : data.GetCardCollectionData()->Collection) count += card->WeaponType == kind;
        return count;
    }

    TempFolder _folder;
    engine::Engine::Settings _settings;
};

// Whether the lines are logged in this order.
bool LoggedInOrder(const std::string& log, const std::vector<std::string>& lines) {
    // Each search starts where the last text was found, so other lines may lie between them and
    // two texts may come from one line. A repeated text would be found at the same place again,
    // which is why repeats are checked with Count.
    size_t at = 0;
    for (const auto& line : lines) {
        at = log.find(line, at);
        if (at == std::string::npos) return false;
    }
    return true;
}
// The spaces around the colour tag differ between these two texts, and both must match the log
// exactly. The game also enters GameLoopState before a battle, so the tests look for this one
// after game_end.
constexpr const char* BACK_IN_MAIN = "enter state : <color=green> CodeBase.Infrastructure.States.GameLoopState";
constexpr const char* PREPARATION = "enter state :<color=green>  PlayerPreparingState";

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(ReturningPlayerScripts, AWonBattlePaysOnTheResultScreenAndItsButtonLeadsBackToTheGarage) {
    const auto log = Play("won-battle.txt");
    EXPECT_TRUE(
        LoggedInOrder(log, {"[Driver] tap BattleScene(Clone)/BattleCanvas/ReadyButton", "[AnalyticsSdk] game_end",
                            "ResultScreen/ChestNotification/OkButton", "ResultScreen/Panel/WinPage/OkButton",
                            "[AnalyticsSdk] ui_result_close", BACK_IN_MAIN}))
        << log;
    EXPECT_EQ(Count(log, PREPARATION), 1) << "won in the first fight";
    Read([](Stored& stored) {
        EXPECT_EQ(stored.counters.GetMoney(CounterType::BATTLES_WIN), WINS + 1);
        EXPECT_EQ(stored.counters.GetMoney(CounterType::BATTLES_LOOSE), 0);
        EXPECT_EQ(stored.counters.GetMoney(CounterType::DEFAULT_MONEY), 20);
        EXPECT_EQ(Chests(stored.data, ChestType::MINI), 1) << "the MINI chest's 600 points were passed";
        const auto points = stored.counters.GetMoney(CounterType::POINTS);
        // With 500 points to start with, a win's 300 leaves 800, and the chest's 600 brings that
        // down to 200. The points left must be at least 200 and below 300.
        EXPECT_GE(points, POINTS + 300 - 600) << "a win's points, less the chest's";
        EXPECT_LT(points, POINTS + 400 - 600);
        EXPECT_EQ(stored.pass.GetBattlePassStepProgress(0), 1);
    });
    // The first count takes any result and the second only wins. Together they show that the
    // single event sent was a win.
    EXPECT_EQ(Sent("game_end"), 1);
    EXPECT_EQ(Sent("game_end", "win"), 1);
}

TEST_F(ReturningPlayerScripts, LeavingInTheSecondRoundsPreparationCountsOneLossAndSendsOneGameEnd) {
    const auto log = Play("left-battle.txt");
    const auto back = log.find("[Driver] tap BattleScene(Clone)/BattleCanvas/BackButton");
    // Without this stop a missing tap would make the substr below take the whole log, and
    // preparations after the exit would be counted too.
    ASSERT_NE(back, std::string::npos) << log;
    EXPECT_EQ(Count(log.substr(0, back), PREPARATION), 2) << "left in the second round's preparation";
    EXPECT_TRUE(LoggedInOrder(log, {"ExitBattleDialog(Clone)/Panel/Exit", "[AnalyticsSdk] game_end",
                                    "ResultScreen/Panel/FirstChestPage/OkButton", BACK_IN_MAIN}))
        << log;
    Read([](Stored& stored) {
        EXPECT_EQ(stored.counters.GetMoney(CounterType::BATTLES_LOOSE), 1);
        EXPECT_EQ(stored.counters.GetMoney(CounterType::BATTLES_WIN), WINS);
        EXPECT_EQ(stored.counters.GetMoney(CounterType::DEFAULT_MONEY), 2) << "a loss's money";
        EXPECT_EQ(Chests(stored.data, ChestType::MINI), 0);
        EXPECT_EQ(stored.pass.GetBattlePassStepProgress(0), 0);
    });
    EXPECT_EQ(Sent("game_end"), 1);
    EXPECT_EQ(Sent("game_end", "loose"), 1);
}

TEST_F(ReturningPlayerScripts, TheChestOfAWonBattleIsPlacedOpenedOnceItsTimeHasPassedAndItsCardsStored) {
    const auto log = Play("won-chest-opened.txt");
    EXPECT_TRUE(LoggedInOrder(log, {"[AnalyticsSdk] game_end", BACK_IN_MAIN,
                                    "[Driver] tap ChestSlots(Clone)/Slot_1/Placeholder", "OpenButton_MINI",
                                    "[Driver] clock +960", "[Driver] tap ChestSlots(Clone)/Slot_1/Chest_MINI",
                                    "ChestsDialog(Clone)/Panel/OpenView/OpenButton", "[AnalyticsSdk] chest_collect",
                                    "TakeCardsDialog(Clone)/Panel/TakeButton"}))
        << log;
    Read([](Stored& stored) {
        EXPECT_EQ(stored.counters.GetMoney(CounterType::BATTLES_WIN), WINS + 1);
        EXPECT_EQ(Chests(stored.data, ChestType::MINI), 0) << "placed and opened";
        // The total takes weapons and baths together. Two of the three cards are named below, and
        // the kind of the third is left open.
        EXPECT_EQ(Owned(stored.data), 3u) << "a MINI chest's three cards";
        EXPECT_EQ(Owned(stored.data, WeaponType::PADDLE), 1) << "the first chest's pair";
        EXPECT_EQ(Owned(stored.data, WeaponType::BOBBER), 1);
        const auto* slot = Slot(stored.data, ChestSlot::SLOT_1);
        // A failed ASSERT leaves only this callback, so the analytics check after Read still runs.
        ASSERT_NE(slot, nullptr);
        EXPECT_TRUE(slot->Empty);
    });
    EXPECT_EQ(Sent("chest_collect"), 1);
}

TEST_F(ReturningPlayerScripts, AChestCountingDownWhenThePlayerLeavesIsReadyWhenTheGameStartsAfterItsTime) {
    // The chest is put straight into the store, so this test needs no battle. WithStore is done
    // before Play starts the process that uses the same folder.
    GarageTest::WithStore(_settings, [](SqlDataService& data) {
        auto mini = std::make_shared<App::DAO::ChestInfo>();
        mini->type = ChestType::MINI;
        mini->chestAmount = 1; // won, not placed yet
        data.GetChestCollectionData()->ChestCollection.push_back(mini);
        data.UpdateChestCollectionData();
    });
    Play("chest-placed-quit.txt");
    Read([](Stored& stored) {
        EXPECT_EQ(Chests(stored.data, ChestType::MINI), 0);
        const auto* slot = Slot(stored.data, ChestSlot::SLOT_1);
        ASSERT_NE(slot, nullptr);
        // The chest has moved from the collection into the slot, yet no card is owned. The cards
        // found after the second run must therefore come from that run.
        EXPECT_FALSE(slot->Empty);
        EXPECT_EQ(slot->ChestType, ChestType::MINI);
        EXPECT_EQ(Owned(stored.data), 0u);
    });

    // Sixteen minutes later: the dialog of the chest offers to open it (a chest still counting down
    // shows no open button, and the script would stop there).
    const auto log = Play("chest-ready-opened.txt", "2026-12-26T12:16:00Z");
    EXPECT_TRUE(LoggedInOrder(log, {"ChestsDialog(Clone)/Panel/OpenView/OpenButton", "[AnalyticsSdk] chest_collect",
                                    "TakeCardsDialog(Clone)/Panel/TakeButton"}))
        << log;
    Read([](Stored& stored) {
        EXPECT_EQ(Owned(stored.data), 3u);
        // The slot is free again once its chest has been opened, so both runs worked on the same
        // stored slot.
        EXPECT_TRUE(Slot(stored.data, ChestSlot::SLOT_1)->Empty);
    });
}

} // namespace
