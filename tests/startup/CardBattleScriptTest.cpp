#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/cards/PlayerCardsHandler.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/WaterUsedWeaponBase.h"
#include "core/BattleCardInfo.h"
#include "core/DataCollections.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "core/TutorialStepType.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/Scopes.h"
#include "engine/driver/DriverScript.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Screen.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "garage/card/Card.h"
#include "garage/drag/AbstractDrag.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "startup/states/BattleGameState.h"

using namespace CodeBase::Infrastructure;
using namespace CodeBase::Infrastructure::States;
using App::SetupsScript::WeaponType;

namespace {

// The picture of the first card in the player's hand: the first card is always an unplayed one, since a
// played card goes to the end of the row.
constexpr const char* FIRST_CARD = "CardBar(Clone)/PlayerCardsHandler/Cards/BattleCard(Clone)/View/FrontSide/Icon";

// One preparation as a player plays it: a card dragged well up out of the hand (onto the first free mount
// of its kind, or at the bath), then ready.
std::string RoundScript() {
    return std::string("drag ") + FIRST_CARD + " 0 300\n" + "drag " + FIRST_CARD + " 0 300\n" + "tap ReadyButton\n";
}

// A newcomer past the battle tutorial, with a deck of water guns and a heal, in a random battle.
class CardBattleScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
        engine::Screen::Get().SetSize(1280, 720); // the battle's design, whose hand spans the screen's width
        StartGame();
        ASSERT_TRUE(_engine.RunUntil([&] { return InBattle(); }, 600));
        auto& data = engine::Scopes::Project().Resolve<IDataService>();
        for (auto step : {App::Tutorial::TutorialStepType::BATTLE_TUTORIAL_END,
                          App::Tutorial::TutorialStepType::READY_BUTTON_HELP_4})
            data.SetTutorialStepComplete(step);
        // Through the tutorial, as the game moves it, so that its controller speaks no more.
        engine::Scopes::Project().Resolve<engine::SignalBus>().Fire(
            App::Signals::SetTutorialStepSignal{App::Tutorial::TutorialStepType::NONE});
        auto& deck = data.GetBattleCardInfoData()->CardInfos;
        deck.clear();
        for (auto kind : {WeaponType::BLASTER, WeaponType::RIFLE, WeaponType::WATER_FOUNTAIN, WeaponType::BLASTER,
                          WeaponType::TUBE, WeaponType::RIFLE, WeaponType::BLASTER, WeaponType::WATER_FOUNTAIN}) {
            auto card = std::make_shared<App::Cards::BattleCardInfo>();
            card->WeaponType = kind;
            card->Level = DeckLevel();
            card->type =
                Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(kind)->ActionType();
            deck.push_back(card);
        }
        data.UpdateBattleCardInfoData();
        engine::Scopes::Project().Resolve<IGameInfoService>().SetIsBossFight(false);
        engine::Scopes::Project().Resolve<GameStateMachine>().Enter<LoadLevelState, std::string>("BattleScene");
        ASSERT_TRUE(_engine.RunUntil([&] { return !InBattle(); }, 600)); // the tutorial battle is left
        ASSERT_TRUE(_engine.RunUntil([&] { return InBattle() && Hand() && !Hand()->GetCards().empty(); }, 600));
    }

    // The level of every card of the deck.
    virtual int DeckLevel() const { return 3; }

    bool InBattle() {
        return engine::GameObject::FindObjectOfType<GameBootstrapper>() &&
               dynamic_cast<BattleGameState*>(engine::Scopes::Project().Resolve<GameStateMachine>().ActiveState());
    }
    static App::Battle::PlayerCardsHandler* Hand() {
        return engine::GameObject::FindObjectOfType<App::Battle::PlayerCardsHandler>();
    }

    engine::Engine _engine;
};

} // namespace

TEST_F(CardBattleScriptTest, DraggedCardsArePlayedTheGunsFireAndTheHandRefillsEveryRound) {
    auto& bus = engine::Scopes::Project().Resolve<engine::SignalBus>();
    int equipped = 0;
    auto folded = bus.Subscribe<App::Signals::FoldCardSignal>([&](const App::Signals::FoldCardSignal&) { ++equipped; });
    int roundsWithWater = 0;
    constexpr int ROUNDS = 8;
    for (int round = 0; round < ROUNDS; ++round) {
        // The preparation: the hand's cards can be dragged.
        ASSERT_TRUE(_engine.RunUntil([&] { return Hand()->GetCards().front()->drag->Enabled(); }, 600));
        ASSERT_EQ(Hand()->UnplayedCount(), App::Battle::PlayerCardsHandler::HAND_SIZE) << "round " << round;
        const int before = equipped;
        engine::HeadlessDriver(_engine, engine::ParseDriverScript(RoundScript())).Run();
        EXPECT_GT(equipped, before) << "round " << round << ": a dragged card is played";
        int peak = 0;
        for (int step = 0; step < 10; ++step) { // the fight
            _engine.RunSeconds(0.5f);
            int flying = 0;
            for (auto* spawner : engine::GameObject::FindObjectsOfType<App::Battle::Pluvik2D_Spawner>())
                flying += spawner->DropsUsed;
            peak = std::max(peak, flying);
        }
        roundsWithWater += peak > 0;
    }
    bus.Unsubscribe(folded);
    EXPECT_EQ(roundsWithWater, ROUNDS) << "every fight has water in the air";
}

// The same battle played on, round after round, until it ends by itself: only the fighters' health can end it
// (the player never leaves, and nothing caps the rounds). Every fall of the enemy's health is one of the player's
// droplets, each by its spawner's share of the gun's attack (the last one may find less health left).
// The deck at a level at which its battle ends in a dozen rounds or so.
class CardBattleToTheEndTest : public CardBattleScriptTest {
protected:
    int DeckLevel() const override { return 9; }
};

TEST_F(CardBattleToTheEndTest, TheBattleIsPlayedUntilASidesHealthReachesZero) {
    auto& bus = engine::Scopes::Project().Resolve<engine::SignalBus>();
    std::vector<App::Signals::GameOverSignal> ends;
    std::optional<App::Signals::ShowEndBattleViewSignal> result;
    std::vector<float> enemyFalls;
    float enemyHealth = -1;
    auto over = bus.Subscribe<App::Signals::GameOverSignal>(
        [&](const App::Signals::GameOverSignal& signal) { ends.push_back(signal); });
    auto shown = bus.Subscribe<App::Signals::ShowEndBattleViewSignal>(
        [&](const App::Signals::ShowEndBattleViewSignal& signal) { result = signal; });
    auto health = bus.Subscribe<App::Signals::HealthPointsChangeSignal>(
        [&](const App::Signals::HealthPointsChangeSignal& signal) {
            if (signal.IsPlayer) return;
            if (enemyHealth >= 0 && signal.CurrentHealthPoint < enemyHealth)
                enemyFalls.push_back(enemyHealth - signal.CurrentHealthPoint);
            enemyHealth = signal.CurrentHealthPoint;
        });
    std::set<float> dropletDamages; // of the player's guns, as their droplets were built
    auto preparing = [&] { return Hand()->GetCards().front()->drag->Enabled(); };
    int rounds = 0;
    // A bound only so that a broken battle fails instead of running on: a battle of these decks ends far sooner.
    constexpr int ROUND_BOUND = 60;
    while (!result && rounds < ROUND_BOUND) {
        ASSERT_TRUE(_engine.RunUntil([&] { return preparing() || !ends.empty(); }, 3600)) << "round " << rounds;
        if (!ends.empty()) break;
        ASSERT_EQ(Hand()->UnplayedCount(), App::Battle::PlayerCardsHandler::HAND_SIZE) << "round " << rounds;
        engine::HeadlessDriver(_engine, engine::ParseDriverScript(RoundScript())).Run();
        ++rounds;
        ASSERT_TRUE(_engine.RunUntil([&] { return !preparing() || !ends.empty(); }, 600));
        for (auto* spawner : engine::GameObject::FindObjectsOfType<App::Battle::Pluvik2D_Spawner>())
            if (spawner->EquipmentBase && spawner->EquipmentBase->IsPlayerWeapon())
                dropletDamages.insert(spawner->GetDamage());
        ASSERT_TRUE(_engine.RunUntil([&] { return preparing() || !ends.empty(); }, 3600)) << "round " << rounds;
    }
    ASSERT_TRUE(_engine.RunUntil([&] { return result.has_value(); }, 3600)) << "the result after " << rounds;
    bus.Unsubscribe(over);
    bus.Unsubscribe(shown);
    bus.Unsubscribe(health);

    ASSERT_EQ(ends.size(), 1u);
    const auto& end = ends.front();
    EXPECT_TRUE(end.EnemyHealth <= 0 || end.PlayerHealth <= 0)
        << "enemy " << end.EnemyHealth << ", player " << end.PlayerHealth << " after " << rounds << " rounds";
    EXPECT_EQ(result->IsPlayerWin, end.EnemyHealth <= 0 && end.PlayerHealth > 0);
    EXPECT_EQ(result->IsEnemyWin, end.PlayerHealth <= 0 && end.EnemyHealth > 0);
    EXPECT_GT(rounds, 1);
    ASSERT_FALSE(enemyFalls.empty()) << "the player's water hit the enemy";
    ASSERT_FALSE(dropletDamages.empty());
    for (size_t i = 0; i < enemyFalls.size(); ++i) {
        const bool last = i + 1 == enemyFalls.size() && end.EnemyHealth <= 0;
        const bool aDroplet = dropletDamages.count(enemyFalls[i]) > 0;
        EXPECT_TRUE(aDroplet || (last && enemyFalls[i] <= *dropletDamages.rbegin()))
            << "fall " << i << " of " << enemyFalls[i];
    }
    std::printf("[ battle ] ended after %d rounds: enemy %lld, player %lld, %zu hits on the enemy\n", rounds,
                static_cast<long long>(end.EnemyHealth), static_cast<long long>(end.PlayerHealth), enemyFalls.size());
}
