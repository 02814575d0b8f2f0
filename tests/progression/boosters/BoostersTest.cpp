/*
 * Drives the boosters dialog, the buy dialog and the fight button through live UI objects, and
 * checks the outcome on the rows, in the counters and in the database the store writes. The first
 * fixture builds a bare dialog scene with recorded analytics and a counted fight action. Its tests
 * give wins and stock first, then open the dialog, then look up rows, because the lookup searches
 * beneath the dialog last opened. The second fixture plays tap scripts through a whole garage,
 * into a battle and across a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScene.h"
#include "core/CounterType.h"
#include "core/DataCollections.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/CounterUtility.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "foundation/data/SqliteDatabase.h"
#include "progression/BoosterSetup.h"
#include "progression/boosters/BoosterTemplates.h"
#include "progression/boosters/BoosterView.h"
#include "progression/boosters/BoostersDialog.h"
#include "progression/boosters/BuyBoosterDialog.h"
#include "services/analytics/IAnalytics.h"
#include "tests/garage/GarageGame.h"
#include "tests/ui/dialogs/DialogTestScene.h"

using App::Boosters::BoostersDialog;
using App::Boosters::BoosterState;
using App::Boosters::BoosterType;
using App::Boosters::BoosterView;
using App::Boosters::BuyBoosterDialog;
using App::Tutorial::TutorialStepType;
using CodeBase::Infrastructure::CounterType;

namespace {

// Keeps the events in the order they were sent. The two battle-start calls are dropped, so the
// size of `events` counts named events only.
class RecordingAnalytics final : public App::Analytics::IAnalytics {
public:
    struct Sent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> properties;
    };
    void SendStartBattleEvent(const std::string&, App::Analytics::AmplitudePlacementProperty,
                              const App::DAO::BathData&) override {}
    void SendStartBossBattleEvent(const std::string&, const App::DAO::BathData&) override {}
    void SendEvent(const std::string& name, const App::Analytics::EventProperties& properties) override {
        Sent sent{name, {}};
        // Values are flattened to text so that a test can compare a whole property list with a
        // single ==.
        for (const auto& [key, value] : properties) sent.properties.emplace_back(key, value.ToText());
        events.push_back(sent);
    }
    void SendEvent(const std::string& name) override { events.push_back({name, {}}); }

    std::vector<Sent> events;
};

// The garage's dialogs over a fresh store, the player with `wins` won battles and the booster stock
// given; the boosters dialog opened with a fight action that counts its runs.
class BoostersTest : public ::testing::Test {
protected:
    // The counters are constructed over the scene's data and bus, so the data is initialised
    // first. Both bindings go into the project scope, which is how the code under test reaches the
    // very objects that the tests read.
    BoostersTest() {
        App::Boosters::RegisterBoosterTemplates(engine::Templates::Get());
        scene.InitializeData();
        auto& project = engine::Scopes::Project();
        project.BindInstance<App::Analytics::IAnalytics>(analytics);
        counters.Construct(scene.data, *scene.bus);
        project.BindInstance(counters);
    }

    // Wins are added to the counter, so a second call accumulates, while stock is set outright.
    // Stock goes by position in the collection: {2, 0, 1} gives DOUBLE_DAMAGE two and FREEZE none.
    // The list must not be longer than the collection, as the index is not checked.
    void Give(int wins, std::vector<int> stock) {
        counters.AppendMoney(CounterType::BATTLES_WIN, static_cast<float>(wins));
        auto& boosters = Boosters();
        for (size_t i = 0; i < stock.size(); ++i) boosters[i]->BoosterAmount = stock[i];
    }
    App::DAO::RecordList<App::DAO::BoosterInfo>& Boosters() {
        return scene.data.GetBoosterCollectionData()->BoosterCollection;
    }
    // Each call replaces `dialog`, so Row and the fight button refer to the latest opening. Two
    // frames run before the dialog is handed to the test.
    BoostersDialog& Open() {
        dialog = scene.dialogs->ShowBoostersDialog<BoostersDialog>();
        dialog->SetFightButton([this] { ++fights; });
        scene.engine.Step();
        scene.engine.Step();
        return *dialog;
    }
    // Inactive rows are skipped. A kind without an active row throws with its name, so a failing
    // test says which row was missing.
    BoosterView& Row(BoosterType type) {
        for (auto* row : dialog->Owner().GetComponentsInChildren<BoosterView>())
            if (row->Owner().ActiveInHierarchy() && row->Kind() == type) return *row;
        throw std::logic_error("no row of " + std::string(engine::EnumName(type)));
    }
    // A column of the stored booster rows, in kind order, once the store has written its queue.
    std::vector<int64_t> Stored(const std::string& column) {
        // The pause notification makes the store write what it has queued. Without it the query
        // below could read rows from before the test's last action.
        engine::GameObject::FindObjectOfType<Library::Data::VorrDataHelper>()->OnApplicationPause(true);
        // Opens the database file separately, so the values come from what was stored and not from
        // the objects in memory.
        Library::Data::SqliteDatabase database(
            engine::GameObject::FindObjectOfType<Library::Data::SqlManager>()->DatabasePath());
        std::vector<int64_t> values;
        // The column name goes into the SQL as it stands. It has to name an integer column,
        // because std::get<int64_t> throws on any other type.
        for (auto& row : database.Query("SELECT " + column + " FROM BoosterInfo ORDER BY BoosterType"))
            values.push_back(std::get<int64_t>(row.at(0)));
        return values;
    }

    // Declared first, so it is built before the counters that work over its data and bus, and
    // destroyed after them.
    dialog_test::DialogTestScene scene;
    RecordingAnalytics analytics;
    CodeBase::Infrastructure::CounterUtility counters;
    // Null until Open sets it, so Row must not be called earlier.
    BoostersDialog* dialog = nullptr;
    int fights = 0;
};

} // namespace

// Five and six wins are the two sides of the boundary: at five the row is still locked, at six it
// is open. The stock is the same in both cases, so the wins alone make the difference.
TEST_F(BoostersTest, RowsUnlockOnlyOnceTheWinsPassTheThreshold) {
    struct Case {
        int wins;
        bool unlocked;
    };
    for (Case c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE("wins " + std::to_string(c.wins));
        // Give adds to the counter, so without this the second case would run with 5 + 6 = 11
        // wins.
        counters.ClearExactMoney(CounterType::BATTLES_WIN);
        Give(c.wins, {1, 1, 1});
        Open();
        auto& row = Row(BoosterType::FREEZE);
        EXPECT_EQ(row.Unlocked(), c.unlocked);
        EXPECT_EQ(row.popup->Owner().ActiveSelf(), !c.unlocked) << "the lock notice";
        EXPECT_FLOAT_EQ(row.boosterIcon->GetComponent<engine::Image>()->GetColor().a, c.unlocked ? 1.0f : 0.5f);
        EXPECT_EQ(row.boosterIcon->Interactable(), c.unlocked);
        // The handler is called directly and not through the icon, so the locked case shows that
        // the handler itself ignores the click and leaves the state at BUSTER_IN_HAND.
        row.OnBusterClicked();
        EXPECT_EQ(row.State(), c.unlocked ? BoosterState::BUSTER_CHOSEN : BoosterState::BUSTER_IN_HAND);
        dialog->ForceHide();
        scene.engine.Step();
    }
}

TEST_F(BoostersTest, ChoosingShowsTheMarksAndIsStoredAndAFreshOpeningForgetsIt) {
    Give(6, {2, 0, 1});
    Open();
    // This variable holds the DOUBLE_DAMAGE row, the first in kind order, which is why the stored
    // columns below change in their first place.
    auto& freeze = Row(BoosterType::DOUBLE_DAMAGE);
    EXPECT_EQ(freeze.State(), BoosterState::BUSTER_IN_HAND);
    EXPECT_EQ(freeze.boostersAmount->GetText(), "2");
    EXPECT_EQ(Row(BoosterType::FREEZE).State(), BoosterState::NO_BUSTERS);

    freeze.boosterIcon->OnClick().Invoke();
    EXPECT_EQ(freeze.State(), BoosterState::BUSTER_CHOSEN);
    // The chosen mark takes the place of both the amount and the buy button, so all three are
    // checked together.
    EXPECT_TRUE(freeze.boosterChosen->Owner().ActiveSelf());
    EXPECT_FALSE(freeze.boostersAmount->Owner().ActiveSelf());
    EXPECT_FALSE(freeze.buyBooster->Owner().ActiveSelf());
    EXPECT_EQ(Stored("isChosen"), (std::vector<int64_t>{1, 0, 0}));

    // A second click on the same icon takes the choice back, on the row and in the store.
    freeze.boosterIcon->OnClick().Invoke();
    EXPECT_EQ(freeze.State(), BoosterState::BUSTER_IN_HAND);
    EXPECT_EQ(Stored("isChosen"), (std::vector<int64_t>{0, 0, 0}));

    // Chosen once more before closing. Otherwise the flag would already be down and the reopening
    // would have nothing to forget.
    freeze.boosterIcon->OnClick().Invoke();
    dialog->Hide();
    scene.engine.Step();
    Open();
    EXPECT_FALSE(Boosters()[0]->isChosen) << "opening the dialog again forgets the earlier choice";
}

// FREEZE is second in kind order, so a stock of {1, 1, 1} becomes {1, 0, 1}: only the chosen kind
// is spent, and only that kind appears in the event.
TEST_F(BoostersTest, TheFightButtonSpendsTheChosenKindsReportsThemOnceAndStartsTheFight) {
    Give(6, {1, 1, 1});
    Open();
    Row(BoosterType::FREEZE).OnBusterClicked();
    dialog->fightButton->OnClick().Invoke();

    // An assertion that stops the test, because the lines below index the first event.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "booster_use");
    EXPECT_EQ(analytics.events[0].properties,
              (std::vector<std::pair<std::string, std::string>>{{"booster_type_1", "FREEZE"}}));
    EXPECT_EQ(Stored("BoosterAmount"), (std::vector<int64_t>{1, 0, 1}));
    EXPECT_EQ(Stored("isChosen"), (std::vector<int64_t>{0, 1, 0})) << "left chosen for the battle to read";
    EXPECT_EQ(fights, 1);
    // Only the last sound is compared, so sounds played earlier in the test do not matter.
    EXPECT_EQ(scene.TakeSounds().back(), "button_start_01");
}

// The counterpart of the test above: with no row chosen the stock stays whole and the fight action
// still runs once.
TEST_F(BoostersTest, FightingWithNothingChosenSendsNoEventButStillStarts) {
    Give(6, {1, 1, 1});
    Open();
    dialog->fightButton->OnClick().Invoke();
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(Stored("BoosterAmount"), (std::vector<int64_t>{1, 1, 1}));
    EXPECT_EQ(fights, 1);
}

TEST_F(BoostersTest, BuyingTakesExactlyThePriceTurnsTheRowInHandAndRefusesWhenShort) {
    const int64_t price = 60; // FREEZE in settings/BoosterSetup.json
    Give(6, {1, 0, 1});
    Open();
    auto& freeze = Row(BoosterType::FREEZE);
    auto& doubleDamage = Row(BoosterType::DOUBLE_DAMAGE);
    ASSERT_EQ(freeze.State(), BoosterState::NO_BUSTERS);

    // The balance is 59, one short of the price, so the first press of the buy button has to be
    // refused.
    counters.AppendMoney(CounterType::DEFAULT_MONEY, price - 1);
    freeze.OnBusterClicked();
    auto* buy = engine::GameObject::FindObjectOfType<BuyBoosterDialog>();
    ASSERT_NE(buy, nullptr) << "a row without stock opens the buy dialog";
    EXPECT_EQ(buy->boosterCost->GetText(), "60");
    buy->buyButton->OnClick().Invoke();
    EXPECT_EQ(counters.GetMoney(CounterType::DEFAULT_MONEY), price - 1) << "one short: nothing happens";
    EXPECT_EQ(Boosters()[1]->BoosterAmount, 0);

    // One more makes exactly 60, which must be enough and must leave 0. The same buy dialog is
    // pressed again, since the refusal left it open.
    counters.AppendMoney(CounterType::DEFAULT_MONEY, 1);
    buy->buyButton->OnClick().Invoke();
    EXPECT_EQ(counters.GetMoney(CounterType::DEFAULT_MONEY), 0);
    EXPECT_EQ(Stored("BoosterAmount"), (std::vector<int64_t>{1, 1, 1}));
    EXPECT_EQ(freeze.State(), BoosterState::BUSTER_IN_HAND);
    EXPECT_EQ(freeze.boostersAmount->GetText(), "1");
    // This row held one booster from the start, so a purchase of FREEZE must leave its state as it
    // was.
    EXPECT_EQ(doubleDamage.State(), BoosterState::BUSTER_IN_HAND) << "other rows only refresh their amounts";
    EXPECT_TRUE(buy->Visible()) << "the buy dialog stays open for another purchase";
}

// Mended: a kind without its stored row gets the row, not a purchase paid for nothing.
TEST_F(BoostersTest, BuyingAKindWhoseRowIsMissingStoresTheRowWithTheBooster) {
    Give(6, {1, 1, 1});
    auto& boosters = Boosters();
    // Index 1 is FREEZE in kind order. Two rows remain, so the purchase finds none to raise for
    // its kind.
    boosters.erase(boosters.begin() + 1); // FREEZE
    scene.data.UpdateBoosterCollectionData();
    counters.AppendMoney(CounterType::DEFAULT_MONEY, 60);
    auto* buy = scene.dialogs->ShowBuyBoosterDialog<BuyBoosterDialog>();
    // The buy dialog is set up straight from the settings entry, with no boosters dialog open, so
    // the purchase does not lean on any row view.
    buy->Setup(*engine::Settings::Load<App::Boosters::BoosterSetup>().GetBoosterInfoByType(BoosterType::FREEZE));
    buy->BuyBooster();
    EXPECT_EQ(counters.GetMoney(CounterType::DEFAULT_MONEY), 0);
    // Stored sorts by kind, so the new row is read in second place wherever the collection put it.
    EXPECT_EQ(Stored("BoosterAmount"), (std::vector<int64_t>{1, 1, 1})) << "FREEZE's row is back, with one";
}

namespace {

// The garage's road to a fight through the boosters, played as a person would.
class BoostersRoadTest : public garage_test::GarageGame {
protected:
    // The row of the kind, named so that the script can tap its icon ("FREEZEIcon").
    BoosterView& NamedRow(BoosterType type) {
        // Searches the whole scene, as this fixture keeps no pointer to the dialog.
        for (auto* row : engine::GameObject::FindObjectsOfType<BoosterView>())
            if (row->Kind() == type) {
                // A script can tap the icon by this name only after the call has run for the rows
                // then on the scene, so it is repeated whenever the dialog is opened anew.
                row->boosterIcon->Owner().SetName(std::string(engine::EnumName(type)) + "Icon");
                return *row;
            }
        throw std::logic_error("no row of " + std::string(engine::EnumName(type)));
    }
    // Position 1 is FREEZE, so this needs the collection complete and in kind order. It reads the
    // game's live data, not the database file.
    int StoredFreeze() { return Data().GetBoosterCollectionData()->BoosterCollection[1]->BoosterAmount; }
    // Fights from the garage, recording the boosters the first pre-battle phase puts in force.
    std::vector<BoosterType> FightAndWatch(const std::string& beforeFight) {
        std::vector<BoosterType> inForce;
        // Subscribed before the first tap, so that no activation on the way into the battle is
        // missed.
        Bus().Subscribe<App::Signals::ActivateBoosterSignal>([&](const App::Signals::ActivateBoosterSignal& signal) {
            // Signals with IsUsed set are left out, so the list holds just the boosters being put
            // in force.
            if (!signal.IsUsed) inForce.push_back(signal.BoosterType);
        });
        Play("tap FightButton\nwait 1\n");
        NamedRow(BoosterType::FREEZE);
        // The extra script runs while the boosters dialog is open and its FREEZE icon is named.
        // With an empty script the fight starts with nothing tapped.
        Play(beforeFight + "tap BoostersFight\n");
        // EXPECT and not ASSERT, because the fatal assertions of gtest cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(_engine->RunUntil([&] { return Scene() == "BattleScene"; }, 600));
        _engine->RunSeconds(4); // the first pre-battle phase
        return inForce;
    }
};

} // namespace

TEST_F(BoostersRoadTest, ABoughtAndChosenFreezeHoldsTheEnemyForOneBattleAndIsNotAppliedAgainAfterARestart) {
    Prepare(6, 0, TutorialStepType::END_BOSS_TUTOR, 6, TutorialStepType::END_BOSS_TUTOR,
            [](CodeBase::Infrastructure::SqlDataService& data) {
                data.GetVorrelData()->DefaultMoney = 60; // the price of one FREEZE
                data.UpdateVorrelData();
            });
    Start();
    Play("tap FightButton\nwait 1\n");
    NamedRow(BoosterType::FREEZE);
    // With no stock, a tap on the icon opens the buy dialog. The same tap further down chooses the
    // booster, because one is then in hand.
    Play("tap FREEZEIcon\nwait 0.5\ntap BuyButton\nwait 0.2\n");
    EXPECT_EQ(StoredFreeze(), 1);
    EXPECT_EQ(CodeBase::Infrastructure::CounterUtility(Data(), Bus()).GetMoney(CounterType::DEFAULT_MONEY), 0);
    Play("tap MainCanvas/BuyBoosterDialog(Clone)/Panel/CloseButton\nwait 0.5\n");
    // Buying alone does not choose: the row is merely in hand, so the fight below has to tap the
    // icon first.
    EXPECT_EQ(NamedRow(BoosterType::FREEZE).State(), BoosterState::BUSTER_IN_HAND);
    // Back to the garage, since FightAndWatch starts by tapping FightButton there.
    Play("tap MainCanvas/BoostersDialog(Clone)/Panel/CloseButton\nwait 0.5\n");

    auto inForce = FightAndWatch("tap FREEZEIcon\nwait 0.2\n");
    EXPECT_EQ(inForce, std::vector<BoosterType>{BoosterType::FREEZE});
    auto* scene = engine::GameObject::FindObjectOfType<App::Battle::BattleScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->enemyBlocker->ActiveSelf()) << "the enemy's side is frozen for the round";
    EXPECT_EQ(StoredFreeze(), 0);

    Restart();
    EXPECT_EQ(StoredFreeze(), 0) << "one bought, one spent";
    // Starting a fight leaves the chosen flag set for the battle to read, so a leftover choice
    // would show up here as a second FREEZE.
    EXPECT_TRUE(FightAndWatch("").empty()) << "a spent booster is not applied again";
}
