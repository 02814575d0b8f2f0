/*
 * Plays the whole game with simulated taps through a won battle, a battle left early and a boss
 * fight, and checks what each one pays, counts and reports. The fixture starts the game, waits for
 * its first battle and closes the battle tutorial; each test then prepares its player or battle
 * type and enters BattleScene afresh. Time passes only while the engine is run, so taps are
 * followed by a run long enough for dialogs and animations. Results are read from the services in
 * the project scope, the analytics file and the screen objects, and each test ends by returning to
 * Main or claiming prizes there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "battle/BattleViewController.h"
#include "battle/DamageHandler.h"
#include "battle/result/BattleEndView.h"
#include "battle/result/BossBattleEndDialog.h"
#include "battle/result/ChestNotificationView.h"
#include "battle/result/ExitBattleDialog.h"
#include "battle/result/WinFirstChestView.h"
#include "battle/result/WinView.h"
#include "core/ChestInfo.h"
#include "core/CounterType.h"
#include "core/IBattlePassState.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/Scopes.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "foundation/CounterUtility.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "progression/battlepass/BattlePassPrizeView.h"
#include "progression/battlepass/BattlePassRecycleListItem.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "startup/states/BattleGameState.h"
#include "startup/states/GameLoopState.h"
#include "tests/garage/ReturningPlayer.h"

using namespace CodeBase::Infrastructure;
using namespace CodeBase::Infrastructure::States;
using App::Tutorial::TutorialStepType;

namespace {

// The whole game, past consent and past the battle tutorial, in a random battle played by a finger:
// ready in each preparation, the result screen's buttons, the back button.
class BattleLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before StartGame, so that the game finds the consent already given when it
        // starts.
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
        StartGame();
        // A fatal failure in SetUp keeps the test body from running, so no test plays on in a game
        // that didn't reach its battle.
        ASSERT_TRUE(_engine.RunUntil([&] { return Active<BattleGameState>(); }, 600));
        auto& data = Data();
        for (auto step : {TutorialStepType::BATTLE_TUTORIAL_END, TutorialStepType::READY_BUTTON_HELP_4})
            data.SetTutorialStepComplete(step);
        // Through the tutorial, as the game moves it, so that its controller speaks no more.
        engine::Scopes::Project().Resolve<engine::SignalBus>().Fire(
            App::Signals::SetTutorialStepSignal{TutorialStepType::NONE});
    }

    GameStateMachine& Machine() { return engine::Scopes::Project().Resolve<GameStateMachine>(); }
    IDataService& Data() { return engine::Scopes::Project().Resolve<IDataService>(); }
    CounterUtility& Counters() { return engine::Scopes::Project().Resolve<CounterUtility>(); }
    // The bootstrapper is looked for first, so the state machine is resolved only once there is
    // one. A missing or different active state makes the cast null and the answer false.
    template <class TState>
    bool Active() {
        return engine::GameObject::FindObjectOfType<GameBootstrapper>() &&
               dynamic_cast<TState*>(Machine().ActiveState());
    }
    std::string Scene() { return engine::SceneManager::Get().ActiveScene().Name(); }
    void EnterBattle() {
        Machine().Enter<LoadLevelState, std::string>("BattleScene");
        // Both conditions are needed: SetUp already left the machine in BattleGameState, so the
        // scene name is what ties the state to the level asked for.
        ASSERT_TRUE(_engine.RunUntil([&] { return Scene() == "BattleScene" && Active<BattleGameState>(); }, 120));
        _engine.RunSeconds(4); // the curtain and the first pre-battle
    }
    engine::GameObject& Find(const std::string& name) {
        auto* object = engine::GameObject::Find(name);
        // Throwing lets callers use the reference directly; the test framework reports the
        // exception with the object's name as a failure.
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    // Taps what a finger reaches at the object's centre; whether that was the object (and is still
    // there when the finger lifts).
    bool Tap(engine::GameObject& target) {
        // Climbs from the object hit through its parents, so a tap landing on a label inside a
        // button counts as the button. If something else covers the target, the climb misses it
        // and the answer is false.
        for (auto* hit = _finger.Tap(target); hit; hit = hit->Parent())
            if (hit == &target) return true;
        return false;
    }
    int SentEvents(const std::string& name) {
        // The file holds one event a line, so lines are counted by text. The closing quote in the
        // pattern keeps a longer name that begins the same way from matching. A file that can't be
        // opened yields no lines and so 0.
        std::ifstream file(engine::Application::PersistentDataPath() + "/AnalyticsEvents.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);)
            count += line.find("\"event\":\"" + name + "\"") != std::string::npos;
        return count;
    }
    // Ready every round; 0.5 s into each fight the enemy's bath takes a hit. Whether the result came.
    bool WinByFinger() {
        bool ended = false;
        auto& bus = engine::Scopes::Project().Resolve<engine::SignalBus>();
        // The handler writes to a local variable through a reference, so it must be unsubscribed
        // before this method returns.
        auto shown = bus.Subscribe<App::Signals::ShowEndBattleViewSignal>([&] { ended = true; });
        // Sixty rounds is only a bound: the loop stops once the result signal has come, and a
        // battle that doesn't end makes the method return false.
        for (int round = 0; round < 60 && !ended; ++round) {
            Tap(Find("ReadyButton"));
            _engine.RunSeconds(0.5f);
            // Only receivers on the Enemy layer are hit, so the player's own bath takes nothing
            // from this loop.
            for (auto* receiver : engine::GameObject::FindObjectsOfType<App::Battle::DamageHandler>())
                if (receiver->Owner().Layer() == engine::LayerMask::NameToLayer("Enemy"))
                    receiver->ApplyDamage(60, true, false);
            _engine.RunSeconds(4);
        }
        bus.Unsubscribe(shown);
        return ended;
    }
    int Chests(App::Chests::ChestType type) {
        // Answers with the first row of the type; a type without a row counts as 0 chests.
        for (const auto& row : Data().GetChestCollectionData()->ChestCollection)
            if (row->type == type) return row->chestAmount;
        return 0;
    }

    // Declared before the finger, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    engine::Engine _engine;
    engine::PointerDriver _finger{_engine};
};

TEST_F(BattleLoopTest, AWonBattlePaysOnTheResultScreenAndBackInTheGarageThePassPaysItsFirstStep) {
    // A player past the whole tutorial, so that the garage it returns to is free to use.
    for (auto step : engine::EnumValues<TutorialStepType>())
        if (step != TutorialStepType::NONE) Data().SetTutorialStepComplete(step);
    Data().SetTutorialCurrentStep(TutorialStepType::END_BOSS_TUTOR);
    GarageTest::UnlockEarnedFeatures(Data(), TutorialStepType::END_BOSS_TUTOR);
    // Starting values chosen to be told apart later: 7 wins must become 8, and 500 points leave
    // the battle at least 100 to earn before the 600 of the MINI chest are reached.
    Counters().AppendMoney(CounterType::BATTLES_WIN, 7);
    Counters().AppendMoney(CounterType::POINTS, 500);
    EnterBattle();
    // Read once the battle is entered, so the later differences hold only what the result screen
    // and the pass pay.
    const float money = Counters().GetMoney(CounterType::DEFAULT_MONEY);
    ASSERT_TRUE(WinByFinger());
    _engine.RunSeconds(5); // the page, its counting, the chest's flight

    auto* result = engine::GameObject::FindObjectOfType<App::Battle::BattleEndView>();
    ASSERT_NE(result, nullptr);
    const float points = result->Points();
    EXPECT_EQ(Counters().GetMoney(CounterType::BATTLES_WIN), 8);
    EXPECT_EQ(Counters().GetMoney(CounterType::DEFAULT_MONEY), money + 20);
    EXPECT_EQ(Chests(App::Chests::ChestType::MINI), 1) << "the MINI chest's 600 points were passed";
    // The chest's price is taken off and the rest is kept: with 150 points earned, 500 + 150 - 600
    // leaves 50.
    EXPECT_EQ(Counters().GetMoney(CounterType::POINTS), 500 + points - 600);
    EXPECT_EQ(
        engine::Scopes::Project().Resolve<App::Dialogs::BattlePass::IBattlePassState>().GetBattlePassStepProgress(0),
        1);
    EXPECT_EQ(SentEvents("game_end"), 1);

    // The chest's notice first, then the win page's ok.
    auto& notice = *result->takeChestNotification;
    ASSERT_TRUE(notice.Owner().ActiveInHierarchy());
    ASSERT_TRUE(Tap(notice.okButton->Owner()));
    _engine.RunSeconds(1);
    EXPECT_FALSE(notice.Owner().ActiveInHierarchy());
    auto& ok = *result->_winDialog->_okButton;
    ASSERT_TRUE(ok.Owner().ActiveInHierarchy());
    ASSERT_TRUE(Tap(ok.Owner()));
    ASSERT_TRUE(_engine.RunUntil([&] { return Scene() == "Main" && Active<GameLoopState>(); }, 60));
    // The same sum as before the ok button, so leaving the result screen mustn't pay the reward a
    // second time.
    EXPECT_EQ(Counters().GetMoney(CounterType::DEFAULT_MONEY), money + 20);
    EXPECT_EQ(App::Battle::BattleViewController::roundIndex(), 1);

    // The won battle completed the pass's first step: the pass dialog moves on and both its prizes
    // are claimed with a finger.
    _engine.RunSeconds(3);
    ASSERT_TRUE(Tap(Find("BattlePassButton")));
    _engine.RunSeconds(1);
    // Step and prize keys count from zero, so the completed first step is 0, while the current
    // step has moved on to 1.
    EXPECT_EQ(Data().GetLong("BattlePassStepComplete0"), 1);
    EXPECT_EQ(Data().GetLong("BattlePassCurrentStepProgress"), 1);
    // The row is picked by its prize index and not by its place in the search result; it stays
    // null if no row shows the first prize, which the assertion catches before the taps.
    App::Dialogs::BattlePass::BattlePassRecycleListItem* first = nullptr;
    for (auto* row : engine::GameObject::FindObjectsOfType<App::Dialogs::BattlePass::BattlePassRecycleListItem>())
        if (row->PrizeIndex() == 0) first = row;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Tap(first->defaultPrizeView->Owner()));
    EXPECT_TRUE(Tap(first->vipPrizeView->Owner()));
    EXPECT_EQ(Data().GetLong("BattlePassPrize_0"), 1);
    EXPECT_EQ(Data().GetLong("BattlePassPrizePrem_0"), 1);
    // The battle's 20 and the pass's 100 add up to 120 over the starting money. The vip prize is
    // claimed too but adds none of this currency.
    EXPECT_EQ(Counters().GetMoney(CounterType::DEFAULT_MONEY), money + 20 + 100) << "the first step's free prize";
}

TEST_F(BattleLoopTest, LeavingInTheSecondRoundsPreparationCountsOneLossAndSendsOneGameEnd) {
    EnterBattle();
    // No damage is dealt by hand here, unlike in WinByFinger, so that the battle is still
    // undecided when the second preparation begins.
    Tap(Find("ReadyButton"));
    _engine.RunSeconds(5); // the first fight; the second round's preparation begins
    ASSERT_EQ(App::Battle::BattleViewController::roundIndex(), 2);

    ASSERT_TRUE(Tap(Find("BackButton")));
    _engine.RunSeconds(1);
    auto* dialog = engine::GameObject::FindObjectOfType<App::Battle::ExitBattleDialog>();
    ASSERT_NE(dialog, nullptr) << "the leave dialog asks first";
    // The result of Tap is ignored because the button no longer exists when the finger lifts, so
    // the climb through the parents can't confirm it.
    Tap(dialog->exit->Owner()); // the dialog is gone when the finger lifts
    _engine.RunSeconds(5);

    EXPECT_EQ(Counters().GetMoney(CounterType::BATTLES_LOOSE), 1);
    EXPECT_EQ(SentEvents("game_end"), 1);
    auto* result = engine::GameObject::FindObjectOfType<App::Battle::BattleEndView>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->panel->ActiveSelf());
    auto* page = result->_firstChestWinDialog.Get();
    // The pointer is tested before the button is reached, so a page that wasn't created fails the
    // assertion instead of being dereferenced.
    ASSERT_TRUE(page && page->_okButton->Owner().ActiveInHierarchy());
    ASSERT_TRUE(Tap(page->_okButton->Owner()));
    ASSERT_TRUE(_engine.RunUntil([&] { return Scene() == "Main" && Active<GameLoopState>(); }, 60));
    // Checked again in the garage: neither the ok button nor the change of scene may count the
    // loss or send the event twice.
    EXPECT_EQ(Counters().GetMoney(CounterType::BATTLES_LOOSE), 1);
    EXPECT_EQ(SentEvents("game_end"), 1);
}

TEST_F(BattleLoopTest, ABossBeatenMovesTheBossOnWithOneMegaChestAndItsOkLeadsToTheGarage) {
    // Set before EnterBattle, so that the battle is already known to be a boss fight when its
    // scene loads.
    engine::Scopes::Project().Resolve<IGameInfoService>().SetIsBossFight(true);
    EnterBattle();
    ASSERT_TRUE(WinByFinger());
    _engine.RunSeconds(2);

    EXPECT_EQ(Data().GetCurrentBoss(), App::SetupsScript::BathType::BOSS_2);
    EXPECT_EQ(Chests(App::Chests::ChestType::MEGA), 1);
    EXPECT_EQ(Counters().GetMoney(CounterType::BOSS_BATTLES_WIN), 1);
    // A boss pays with the chest and not with coins; this player starts with none, so the balance
    // is still zero.
    EXPECT_EQ(Counters().GetMoney(CounterType::DEFAULT_MONEY), 0);
    // Boss fights report under their own event name, and the ordinary one must stay at zero so
    // that a battle isn't counted under both.
    EXPECT_EQ(SentEvents("game_boss_end"), 1);
    EXPECT_EQ(SentEvents("game_end"), 0);
    auto* dialog = engine::GameObject::FindObjectOfType<App::Battle::BossBattleEndDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Tap(dialog->okWin->Owner()));
    ASSERT_TRUE(_engine.RunUntil([&] { return Scene() == "Main" && Active<GameLoopState>(); }, 60));
}

} // namespace
