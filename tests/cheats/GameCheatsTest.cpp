/*
 * Runs the game's own cheats from the panel down to the database file. The fixture builds a store,
 * the data services and a CheatsController; InitCheats, called directly or through the garage's
 * button, registers the tabs and shows the window. Tests then type amounts and press buttons by
 * tab, section and caption, and check the results in the live data, in signals on the bus, or in
 * the file by way of Stored. The services share one store and one bus, so set-up and member order
 * matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "cheats/CheatsController.h"
#include "cheats/CheatsSection.h"
#include "cheats/CheatsSettings.h"
#include "cheats/elements/CheatsButton.h"
#include "cheats/elements/CheatsButtonWithInput.h"
#include "core/DataCollections.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/assets/Settings.h"
#include "engine/container/SignalBus.h"
#include "engine/driver/DriverScript.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerDriver.h"
#include "foundation/CounterUtility.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "foundation/data/SqliteDatabase.h"
#include "progression/BattlePassUtility.h"
#include "tests/cheats/CheatsPanelScene.h"

using namespace Core::Cheats;
using App::Chests::ChestType;
using App::SetupsScript::BathType;
using App::SetupsScript::WeaponType;
using CodeBase::Infrastructure::CounterType;

namespace {

// A fresh player's store and the services the game cheats use; the panel is opened by the scene's
// controller as a player would.
class GameCheatsTest : public ::testing::Test {
protected:
    GameCheatsTest() {
        RegisterCheatsTemplates(engine::Templates::Get());
        // The signals are declared before the services and the test subscribe or fire on the bus.
        App::Signals::DeclareAllSignals(bus);
        storeObject = engine::GameObject::Create("Store");
        // The SqlManager sits on the same object as the helper; Stored looks it up there again for
        // the database path.
        storeObject->AddComponent<Library::Data::SqlManager>();
        store = storeObject->AddComponent<Library::Data::VorrDataHelper>();
        data.Initialize(*store, bus);
        auto chests = data.GetChestCollectionData()->ChestCollection;
        for (ChestType type : {ChestType::MINI, ChestType::MEDIUM, ChestType::MEGA, ChestType::GIGA}) {
            auto row = std::make_shared<App::DAO::ChestInfo>();
            row->type = type;
            chests.push_back(row);
        }
        data.UpdateChestCollectionData();
        bus.Subscribe<App::Signals::UpdateChestSlotsSignal>([this] { ++slotRefreshes; });

        canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        controller = engine::GameObject::Create("Cheats")->AddComponent<CheatsController>();
        // The container and the services are handed over before the first frame runs, so the
        // controller is complete when its frame methods are called.
        controller->container = canvas->GetComponent<engine::RectTransform>();
        controller->Construct(data, bus, counters, battlePass);
        engine.Step();
    }
    // A destructor's body runs before the members go, so the window is dropped while the engine
    // and the services its buttons use still exist.
    ~GameCheatsTest() override { Cheats::DeInitialize(); }

    // The element of that caption in a section of a tab.
    template <class T>
    static T& Element(const std::string& tab, const std::string& section, const std::string& caption) {
        // An element must match in both kind and caption, so a label with a button's text is
        // passed over. A wrong tab or section name just yields an empty new section, and the throw
        // below then reports it.
        for (auto* element : Cheats::GetSection(section, tab).Elements())
            if (auto* found = dynamic_cast<T*>(element); found && found->Caption() == caption) return *found;
        throw std::logic_error("no element '" + caption + "' in " + tab + "/" + section);
    }
    // Sets the field and invokes the handler without a pointer, so the element's tab need not be
    // the current one.
    static void Type(const std::string& tab, const std::string& section, const std::string& caption,
                     const std::string& text) {
        auto& button = Element<CheatsButtonWithInput>(tab, section, caption);
        button.input->SetText(text);
        button.button->OnClick().Invoke();
    }
    static void Press(const std::string& tab, const std::string& section, const std::string& caption) {
        Element<CheatsButton>(tab, section, caption).Button()->OnClick().Invoke();
    }
    int32_t Stock(ChestType type) {
        for (const auto& row : data.GetChestCollectionData()->ChestCollection)
            if (row->type == type) return row->chestAmount;
        // -1 means there is no row for the type, which keeps it distinct from a row whose stock is
        // 0.
        return -1;
    }
    // What the database file holds once the store has written its queue.
    int64_t Stored(const std::string& query) {
        // Pausing makes the store write what it has queued; resuming at once lets the test go on
        // using it.
        store->OnApplicationPause(true);
        store->OnApplicationPause(false);
        // A separate database object opens the file, so the answer comes from what was written and
        // not from the services' memory. The query must yield an integer in its first row and
        // column, as at() throws on an empty result.
        Library::Data::SqliteDatabase database(storeObject->GetComponent<Library::Data::SqlManager>()->DatabasePath());
        return std::get<int64_t>(database.Query(query).at(0).at(0));
    }
    size_t Cards(WeaponType type) {
        size_t n = 0;
        // The comparison is added as 0 or 1, so duplicates of one weapon are counted separately.
        for (const auto& card : data.GetCardCollectionData()->Collection) n += card->WeaponType == type;
        return n;
    }

    // Members are built in this order and destroyed in reverse. The engine must come first to
    // outlive the rest, and data and bus must precede counters and battlePass, which take them in
    // their initialisers.
    engine::Engine engine;
    engine::SignalBus bus;
    engine::GameObject* storeObject = nullptr;
    Library::Data::VorrDataHelper* store = nullptr;
    CodeBase::Infrastructure::SqlDataService data;
    CodeBase::Infrastructure::CounterUtility counters{data, bus};
    App::Dialogs::BattlePass::BattlePassUtility battlePass{data, counters, bus};
    engine::GameObject* canvas = nullptr;
    CheatsController* controller = nullptr;
    int slotRefreshes = 0;
};

} // namespace

TEST_F(GameCheatsTest, NoKeyOpensAnythingBeforeTheFirstInitCheats) {
    // The controller exists but has not set up the facade yet, so the key has no window to open.
    engine::Keyboard::Get().Press(engine::KeyCode::BackQuote);
    engine.Step();
    EXPECT_FALSE(Cheats::IsInitialized());
    controller->InitCheats();
    EXPECT_TRUE(Cheats::IsShown());
    const auto& tabs = Cheats::GetWindow()->Tabs();
    std::vector<std::string> names;
    for (const auto& tab : tabs) names.push_back(tab.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"AddCards", "Chests", "Money", "Achieves", "Other"}));
    EXPECT_EQ(Cheats::GetWindow()->CurrentTab(), 0);
    // A second registration would double the elements. The 35 are 18 buttons and the 17 breaks
    // between them.
    controller->InitCheats(); // shows again, registers nothing twice
    EXPECT_EQ(Cheats::GetSection("AddConcreteWeapon", "AddCards").Elements().size(), 35u)
        << "18 buttons with a break between each two";
}

TEST_F(GameCheatsTest, ThePanelAddsMoneyAWeaponABathAndAChestAndTheStoreKeepsThem) {
    controller->InitCheats();
    // InitCheats leaves the panel shown, so it is hidden first for the key press to have something
    // to open.
    Cheats::Hide();
    engine.Step(); // the window's first frame arms its latch
    engine::Keyboard::Get().Press(engine::KeyCode::BackQuote);
    engine.Step();
    EXPECT_TRUE(Cheats::IsShown());

    // 20000001 is odd and above 2^24, so a 32-bit float would round it to 20000000. The exact
    // value in the file shows the amount stayed an integer.
    Type("Money", "AddMoney", "AddDefaultMoney", "20000001");
    Type("AddCards", "AddConcreteWeapon", "AddBrush", "10");
    // 9 is the highest bath level accepted, since 10 is refused in the next test; weapons go up to
    // 10.
    Type("AddCards", "AddConcreateBath", "AddBath_3", "9");
    Type("Chests", "AddChests", "AddSmallChest", "2");
    Cheats::GetWindow()->closeBtn->OnClick().Invoke();
    EXPECT_FALSE(Cheats::IsShown());

    EXPECT_EQ(Stored("SELECT DefaultMoney FROM VorrelData"), 20000001) << "exact: money never passes through a float";
    EXPECT_EQ(Stored("SELECT Level FROM CardInfo WHERE WeaponType = 1"), 10);
    EXPECT_EQ(Stored("SELECT Level FROM BathInCollectionData WHERE VorrelBathType = 3"), 9);
    EXPECT_EQ(Stored("SELECT chestAmount FROM ChestInfo WHERE type = 1"), 2);
}

TEST_F(GameCheatsTest, LevelsOutsideTheirRangesAddNothing) {
    controller->InitCheats();
    // 0 and 11 lie just outside the weapon range of 1 to 10, and "x" is not a number, so its
    // button raises nothing.
    for (const char* level : {"0", "11", "x"}) Type("AddCards", "AddConcreteWeapon", "AddBrush", level);
    EXPECT_EQ(Cards(WeaponType::BRUSH), 0u);
    Type("AddCards", "AddConcreteWeapon", "AddBrush", "10");
    // A valid level appends a card even if the weapon is owned, unlike AddAllWeapons, which fills
    // in only missing kinds.
    Type("AddCards", "AddConcreteWeapon", "AddBrush", "3");
    EXPECT_EQ(Cards(WeaponType::BRUSH), 2u) << "one more card of a kind already owned";
    Type("AddCards", "AddConcreateBath", "AddBath_3", "10");
    EXPECT_TRUE(data.GetBathCollection()->BathDatas.empty());
}

TEST_F(GameCheatsTest, AddAllGivesEveryMissingKindOnce) {
    controller->InitCheats();
    Type("AddCards", "AddConcreteWeapon", "AddMop", "5");
    Press("AddCards", "AddAllCards", "AddAllWeapons");
    // The second press finds nothing missing, so the total stays at 20 and no kind is doubled.
    Press("AddCards", "AddAllCards", "AddAllWeapons");
    EXPECT_EQ(data.GetCardCollectionData()->Collection.size(), 20u);
    EXPECT_EQ(Cards(WeaponType::SNAKE_TUBE), 1u) << "kinds without a button of their own too";
    // The mop was added first and so is at index 0. Its level of 5 shows that adding all did not
    // replace or reset it.
    EXPECT_EQ(data.GetCardCollectionData()->Collection[0]->Level, 5) << "the owned mop stays as it was";

    Press("AddCards", "AddAllCards", "AddAllBaths");
    EXPECT_EQ(data.GetBathCollection()->BathDatas.size(), 16u) << "the six boss baths included";
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM BathInCollectionData"), 16);
}

// Mended: a chest stock never goes below nothing.
TEST_F(GameCheatsTest, ChestAmountsMoveTheStockWithinZeroAndRefreshTheSlots) {
    controller->InitCheats();
    // The stock carries over from step to step: 0+2 is 2, then 1, then unchanged, and 1-5 would be
    // -4 but stops at 0. That last step still sends a refresh, because the amount typed was not 0.
    const std::pair<const char*, int32_t> steps[] = {{"2", 2}, {"-1", 1}, {"0", 1}, {"-5", 0}};
    int refreshes = 0;
    for (const auto& [amount, stock] : steps) {
        Type("Chests", "AddChests", "AddSmallChest", amount);
        EXPECT_EQ(Stock(ChestType::MINI), stock) << amount;
        if (std::string(amount) != "0") ++refreshes;
        EXPECT_EQ(slotRefreshes, refreshes) << "no signal for 0";
    }
    Type("Chests", "AddChests", "AddGigaChest", "3");
    EXPECT_EQ(Stock(ChestType::GIGA), 3);
}

// Mended: wins go through the counters' own saturating sum.
TEST_F(GameCheatsTest, WinsAndTasksAreCountedAsIfBattlesWereWon) {
    controller->InitCheats();
    battlePass.SetBattlePassCurrentStep(4);
    // With no amount given, the progress grows by 1. Three wins then make it 4, one win taken back
    // makes it 3, and taking back ten stops at 0.
    battlePass.AppendBattlePassStepProgress(4);
    Type("Money", "AddMoney", "AdWins", "3");
    EXPECT_FLOAT_EQ(counters.GetMoney(CounterType::BATTLES_WIN), 3);
    EXPECT_EQ(battlePass.GetBattlePassStepProgress(4), 4) << "the current step's progress grows by the wins";
    Type("Money", "AddMoney", "AdWins", "-1");
    EXPECT_FLOAT_EQ(counters.GetMoney(CounterType::BATTLES_WIN), 2);
    EXPECT_EQ(battlePass.GetBattlePassStepProgress(4), 3);
    Type("Money", "AddMoney", "AdWins", "-10");
    EXPECT_EQ(battlePass.GetBattlePassStepProgress(4), 0) << "never below none";

    int wins = 0, chests = 0;
    // Subscribed after the AdWins taps, so the counts cover just the three presses below. Boss
    // battles and losses are left out, and each press is expected to bring one ordinary win and
    // one chest.
    bus.Subscribe<App::Achievements::BattleEndSignal>(
        [&](const App::Achievements::BattleEndSignal& end) { wins += end.IsWin && !end.IsBoss; });
    bus.Subscribe<App::Achievements::ChestTakenSignal>([&] { ++chests; });
    for (int i = 0; i < 3; ++i) Press("Achieves", "AchievesCheats", "CompleteDailyAchieves");
    EXPECT_EQ(wins, 3);
    EXPECT_EQ(chests, 3);
}

TEST_F(GameCheatsTest, TheGarageCarriesTheCheatsButtonOnlyWhereTheSettingSaysSo) {
    // The argument says whether this is a Release build, so both answers can be checked from a
    // single test build.
    const auto& settings = engine::Settings::Load<CheatsSettings>();
    EXPECT_TRUE(settings.ShowsCheatsButton(false)) << "Debug builds and tests";
    EXPECT_FALSE(settings.ShowsCheatsButton(true)) << "the Release build a player runs";

    // This button carries a controller of its own, apart from the fixture's, and it needs its
    // services before the next frame.
    auto& button = AddCheatsButton(*canvas);
    button.GetComponent<CheatsController>()->Construct(data, bus, counters, battlePass);
    engine.Step();
    // A real pointer tap, not a direct Invoke: getting the button back shows that nothing lies
    // over it. The tap alone must set up and show the panel, as InitCheats is not called here.
    EXPECT_EQ(engine::PointerDriver(engine).Tap(button), &button);
    EXPECT_TRUE(Cheats::IsShown());
}

// A tester's script, played by the headless driver as the executable plays one: the garage's
// button opens the panel, the back-quote key hides and shows it, its buttons add money, a brush, a
// bath and a small chest, the key closes it; the database file holds each change.
TEST_F(GameCheatsTest, AHeadlessScriptUsesThePanelAndTheStoreKeepsEveryChange) {
    auto& button = AddCheatsButton(*canvas);
    button.GetComponent<CheatsController>()->Construct(data, bus, counters, battlePass);
    // The first BackQuote hides the panel and the second shows it again before the tabs are used.
    // The script works through visible controls, so it taps a tab, and a section where needed,
    // before typing into a field.
    const auto steps = engine::ParseDriverScript(R"(
        tap CheatsButton
        wait 0.1
        key BackQuote
        key BackQuote
        tap Tab:Money
        type AddDefaultMoney 500
        tap AddDefaultMoney
        tap Tab:AddCards
        tap Section:AddConcreteWeapon
        type AddBrush 3
        tap AddBrush
        tap Section:AddConcreteWeapon
        tap Section:AddConcreateBath
        type AddBath_2 4
        tap AddBath_2
        tap Tab:Chests
        type AddSmallChest 2
        tap AddSmallChest
        key BackQuote
    )");
    // The script was parsed in full beforehand; Run then plays its steps in order against this
    // engine, and its last key press is what leaves the panel hidden.
    engine::HeadlessDriver(engine, steps).Run();
    EXPECT_FALSE(Cheats::IsShown());
    EXPECT_EQ(Stored("SELECT DefaultMoney FROM VorrelData"), 500);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM CardInfo WHERE WeaponType = 1 AND Level = 3"), 1);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM BathInCollectionData WHERE VorrelBathType = 2 AND Level = 4"), 1);
    EXPECT_EQ(Stored("SELECT chestAmount FROM ChestInfo WHERE type = 1"), 2);
}

TEST_F(GameCheatsTest, ResettingTheBattlePassPrizesClearsEveryClaimAndKeepsTheProgress) {
    controller->InitCheats();
    battlePass.SetBattlePassCurrentStep(7);
    battlePass.AppendBattlePassStepProgress(7, 2);
    // Claims are set at the first, a middle and the last of the 40 steps, so a reset that missed
    // either end of the range would be noticed.
    for (int step : {0, 12, 39}) {
        battlePass.SetPrizeClaimed(step, true);
        battlePass.SetPremPrizeClaimed(step, true);
    }
    Press("Other", "Other", "ResetBattlePassPrizes");
    for (int step = 0; step < 40; ++step) {
        EXPECT_FALSE(battlePass.IsPrizeClaimed(step)) << step;
        EXPECT_FALSE(battlePass.IsPremPrizeClaimed(step)) << step;
    }
    // The step and its progress were set before the reset and must survive it: only the claim
    // marks are cleared.
    EXPECT_EQ(battlePass.GetBattlePassCurrentStep(), 7);
    EXPECT_EQ(battlePass.GetBattlePassStepProgress(7), 2);
}
