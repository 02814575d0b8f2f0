/*
 * Checks the dialogs that end or leave a battle: the boss result, the lose page's buttons and the
 * exit dialog, and then the layout of the result screen. The tests build a dialog in a world of
 * their own, press its buttons through OnClick().Invoke() and compare stored data, counters and
 * the analytics list. The exit test plays a real battle up to its second round first, since
 * leaving has to pass through the same end of battle as a normal finish. The layout test needs
 * only an engine and a canvas.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleViewController.h"
#include "battle/FightUtils.h"
#include "battle/FightingState.h"
#include "battle/PlayerPreparingState.h"
#include "battle/result/BattleEndView.h"
#include "battle/result/BossBattleEndDialog.h"
#include "battle/result/ExitBattleDialog.h"
#include "battle/result/LoseView.h"
#include "battle/result/ResultTemplates.h"
#include "core/CounterType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestWorld.h"

using namespace App::Battle;
using App::Chests::ChestType;
using App::SetupsScript::BathType;
using CodeBase::Infrastructure::CounterType;

namespace {

int Chests(BattleTest::World& world, ChestType type) {
    for (const auto& row : world.data.GetChestCollectionData()->ChestCollection)
        if (row->type == type) return row->chestAmount;
    return 0;
}

TEST(BossBattleEndDialogTest, BeatingTheFirstBossMovesOnToTheSecondWithOneMegaChestAndNothingElsePaid) {
    BattleTest::World world(3);
    // Starts at 4 so that the reset to 0 after a boss win can be seen, and so that a loss can be
    // shown to keep it.
    world.data.SetLong(FightUtils::BATTLES_COUNT, 4);
    auto* dialog = world.container.Instantiate<BossBattleEndDialog>("BossBattleEndDialog");
    world.engine.Step();
    dialog->Setup(true);

    // Winning moves the stored boss on by one, while the event below still names BOSS_1, the boss
    // just beaten.
    EXPECT_EQ(world.data.GetCurrentBoss(), BathType::BOSS_2);
    EXPECT_EQ(FightUtils::BattlesCount(world.data), 0);
    EXPECT_EQ(Chests(world, ChestType::MEGA), 1);
    EXPECT_TRUE(world.data.GetExtensionUnlock(App::Tutorial::Extension::X2_REWARD));
    EXPECT_TRUE(dialog->winView->ActiveSelf());
    EXPECT_FALSE(dialog->looseView->ActiveSelf());
    // The whole list is compared, so the order counts and one extra event would fail the test.
    EXPECT_EQ(world.ownAnalytics.events, (std::vector<std::string>{"ui_result_show", "ui_result_collect type=MEGA",
                                                                   "battle-pass_step_collect type=boss Bosslvl=BOSS_1",
                                                                   "game_boss_end result=win"}));
    EXPECT_EQ(world.counters.GetMoney(CounterType::DEFAULT_MONEY), 0);
    EXPECT_EQ(world.counters.GetMoney(CounterType::POINTS), 0);
}

TEST(BossBattleEndDialogTest, LosingToABossChangesNothingStoredAndTheLastBossEndsTheTable) {
    BattleTest::World world(4);
    world.data.SetLong(FightUtils::BATTLES_COUNT, 4);
    auto* lost = world.container.Instantiate<BossBattleEndDialog>("BossBattleEndDialog");
    world.engine.Step();
    lost->Setup(false);
    EXPECT_EQ(world.data.GetCurrentBoss(), BathType::BOSS_1);
    EXPECT_EQ(FightUtils::BattlesCount(world.data), 4);
    EXPECT_EQ(Chests(world, ChestType::MEGA), 0);
    EXPECT_FALSE(lost->winView->ActiveSelf());
    EXPECT_EQ(world.ownAnalytics.events, (std::vector<std::string>{"ui_result_show", "game_boss_end result=loose"}));

    // BOSS_6 is the last boss. Beating it leaves no next one, which AllBossesBeaten reports.
    world.data.SetCurrentBoss(BathType::BOSS_6);
    world.container.Instantiate<BossBattleEndDialog>("BossBattleEndDialog")->Setup(true);
    EXPECT_TRUE(FightUtils::AllBossesBeaten(world.data));
    // The first dialog's loss sent no such event, so the count of one belongs to this win.
    EXPECT_EQ(world.ownAnalytics.Count("battle-pass_step_collect type=boss Bosslvl=BOSS_6"), 1);
}

TEST(LoseViewTest, OkDropsTheChestProgressAndRestartCountsANewBattleFromTheFirstRound) {
    BattleTest::World world(5);
    world.counters.AppendMoney(CounterType::POINTS, 250);
    // Two moves take the next chest from MINI over MEDIUM to MEGA, so the return to MINI after Ok
    // is a real change.
    world.counters.SetNextChest();
    world.counters.SetNextChest();
    world.engine.Step();
    // The argument lets the search find the page while it is still inactive; it is switched on
    // below.
    auto* page = engine::GameObject::FindObjectOfType<LoseView>(true);
    ASSERT_NE(page, nullptr);
    page->Owner().Parent()->SetActive(true); // the result screen's panel
    page->Owner().SetActive(true);
    page->_okButton->OnClick().Invoke();
    EXPECT_EQ(world.counters.GetMoney(CounterType::POINTS), 0);
    EXPECT_EQ(world.counters.GetNextChest(), ChestType::MINI);

    EXPECT_FALSE(page->Owner().Parent()->ActiveSelf()); // the result screen is hidden before the scene changes
    // Ok has hidden the panel, so it is shown again before Restart is pressed.
    page->Owner().Parent()->SetActive(true);
    // Any value but 1 would do here: it makes the reset by Restart visible.
    BattleViewController::roundIndex() = 3;
    page->_restartButton->OnClick().Invoke();
    EXPECT_EQ(BattleViewController::roundIndex(), 1);
    EXPECT_EQ(world.ownAnalytics.events,
              (std::vector<std::string>{"ui_result_close source=battle", "game_start placement=result_screen"}));
}

// Leaving through the exit dialog, in the second round's preparation or during its fight.
TEST(ExitBattleDialogTest, LeavingGoesThroughTheOneEndOfBattleOneLossOneResultOneGameEnd) {
    for (bool inFight : {false, true})
        for (bool boss : {false, true}) {
            SCOPED_TRACE(std::string(inFight ? "fight" : "preparation") + (boss ? ", boss" : ""));
            BattleTest::World world(17);
            auto& battle = world.Start(boss ? BattleType::BOSS : BattleType::RANDOM);
            // The state is recognised by its type. With no active state the cast gives null and
            // the answer is false.
            auto preparing = [&] {
                return dynamic_cast<PlayerPreparingState*>(battle.StateMachine()->ActiveState()) != nullptr;
            };
            ASSERT_TRUE(world.RunUntil(preparing));
            world.view->readyButton->OnClick().Invoke();
            // Both conditions are needed: preparing() alone is also true in the first round, and
            // the index alone does not tell that the preparation has begun.
            ASSERT_TRUE(world.RunUntil([&] { return preparing() && BattleViewController::roundIndex() == 2; }));
            if (inFight) {
                world.view->readyButton->OnClick().Invoke();
                // Stops as soon as the index turns 3, without waiting for the next preparation, so
                // that the exit comes during the fight.
                ASSERT_TRUE(world.RunUntil([&] { return BattleViewController::roundIndex() == 3; }));
            }
            int results = 0;
            // Counts each result signal and checks every one for a loss, so a second signal from
            // the battle's own end would show up as well.
            auto counted = world.bus.Subscribe<App::Signals::ShowEndBattleViewSignal>(
                [&](const App::Signals::ShowEndBattleViewSignal& signal) {
                    ++results;
                    EXPECT_FALSE(signal.IsPlayerWin);
                    EXPECT_TRUE(signal.IsEnemyWin);
                });
            auto* dialog = world.container.Instantiate<ExitBattleDialog>("ExitBattleDialog");
            world.engine.Step();
            EXPECT_EQ(world.ownAnalytics.Count("game_boss_end"), 0); // shown only: nothing reported yet
            // The five seconds after the click leave time for the result to appear, and for a
            // second one if the battle went on to end by itself.
            dialog->exit->OnClick().Invoke();
            world.engine.RunSeconds(5);

            EXPECT_EQ(results, 1);
            EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_LOOSE), 1);
            EXPECT_EQ(BattleViewController::roundIndex(), 1);
            // A boss battle reports that the player left. An ordinary one reports a plain loss
            // instead, and there the result screen opens too.
            EXPECT_EQ(world.ownAnalytics.Count("game_boss_end result=leave"), boss ? 1 : 0);
            if (!boss) {
                // The two counts together say that there is one game_end and that it is the one
                // with the loss.
                EXPECT_EQ(world.ownAnalytics.Count("game_end"), 1);
                EXPECT_EQ(world.ownAnalytics.Count("game_end result=loose"), 1);
                auto* screen = engine::GameObject::FindObjectOfType<BattleEndView>();
                EXPECT_TRUE(screen->panel->ActiveSelf());
            }
            // The handler refers to results, a local of this loop, so it is removed before the
            // loop body ends.
            world.bus.Unsubscribe(counted);
        }
}

TEST(ExitBattleDialogTest, StayClosesItAndABattleEndingByItselfClosesItToo) {
    BattleTest::World world(18);
    world.Start();
    auto* stayed = world.container.Instantiate<ExitBattleDialog>("ExitBattleDialog");
    world.engine.Step();
    // A Ref turns false once its object is destroyed, which a plain pointer could not tell. The
    // engine steps after the click before the Ref is checked.
    engine::Ref<ExitBattleDialog> first(stayed);
    stayed->stay->OnClick().Invoke();
    world.engine.Step();
    EXPECT_FALSE(first);
    // Staying must not count as a loss; only the exit button ends the battle.
    EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_LOOSE), 0);

    engine::Ref<ExitBattleDialog> open(world.container.Instantiate<ExitBattleDialog>("ExitBattleDialog"));
    world.engine.Step();
    // The battle's own end closes the open dialog, and this one is counted as a win for the
    // player.
    world.bus.Fire(App::Signals::GameOverSignal{0, 40});
    world.engine.Step();
    EXPECT_FALSE(open);
    EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_WIN), 1);
}

// Every button and text of the result screen, on every page, lies inside the 1280 by 720 design of
// the battle's canvas: a page's buttons once sat below the screen's edge.
TEST(ResultScreenTemplate, EveryButtonAndTextLiesOnTheScreen) {
    engine::Engine engine;
    // The size is set before the canvas is made, so the rectangles come out in the design's own
    // 1280 by 720 units.
    engine::Screen::Get().SetSize(1280, 720);
    auto* canvas = engine::RectTransform::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    BuildResultScreen(*canvas, "RESULT_POINTS", "Chests/Icons/MINI");
    const engine::Rect screen{0, 0, 1280, 720};
    auto inside = [&](const engine::Component& part) {
        const auto rect = part.Owner().GetComponent<engine::RectTransform>()->ScreenRect();
        // With the lowest and the highest corner inside, the whole rectangle is inside.
        EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max()))
            << part.Owner().Path() << " at " << rect.x << ", " << rect.y << " size " << rect.width << " by "
            << rect.height;
    };
    int parts = 0;
    // The true argument takes in inactive objects, so pages that are not shown at the start are
    // measured as well.
    for (auto* button : canvas->GetComponentsInChildren<engine::Button>(true)) inside(*button), ++parts;
    for (auto* text : canvas->GetComponentsInChildren<engine::Text>(true)) inside(*text), ++parts;
    // Without this check a search that found nothing would pass.
    EXPECT_GT(parts, 20);
}

} // namespace
