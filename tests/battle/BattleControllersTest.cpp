/*
 * Checks how battle controllers are chosen, set up and refused, with a factory that hands back
 * unfinished tasks so that a test decides when a fighter appears or fails. Make initialises a
 * controller on the fixture's world; SetupBattle then stops at a fighter request until Complete or
 * Fail settles it, and the test looks at what has been asked for in between. Complete has the
 * world's own factory build the fighter, so the later steps run on real ones. The last tests look
 * at the enemy's bath and level in the data service, and at their limits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/BattlePoints.h"
#include "battle/BattleStateMachine.h"
#include "battle/BossBattleController.h"
#include "battle/EnemyGenerator.h"
#include "battle/OnlineBattleController.h"
#include "battle/PreBattleState.h"
#include "battle/RandomBattleController.h"
#include "core/BathData.h"
#include "engine/TaskCompletionSource.h"

using namespace App::Battle;

namespace {

// A factory whose fighters appear only when the test completes their requests (made then by the
// game's factory).
class FakeGameFactory final : public CodeBase::Infrastructure::IGameFactory {
public:
    explicit FakeGameFactory(CodeBase::Infrastructure::GameFactory& real) : _real(real) {}
    // One CreateVorrel call that waits for an answer. The set-up holds the task of `done`, so
    // settling `done` resumes it.
    struct Request {
        std::string name;
        bool isPlayer;
        IBattleController* controller;
        engine::TaskCompletionSource<VorrelController*> done;
    };

    void Cleanup() override {}
    // Records the call and returns a task that is not complete yet. The position goes to a second
    // list at the same index, so the two lists must be cleared together.
    engine::Task<VorrelController*> CreateVorrel(IBattleController* battleController, engine::Vector3 position,
                                                 const std::string& name, bool isPlayer) override {
        requests.push_back({name, isPlayer, battleController, {}});
        positions.push_back(position);
        return requests.back().done.GetTask();
    }

    // Builds the fighter of a recorded request and resumes the set-up. The rest of the set-up runs
    // inside TrySetResult, which is why a test can look for the next request as soon as this
    // returns. The real factory gets no controller, and its task must already be complete, as
    // Result is read at once.
    VorrelController* Complete(size_t index) {
        auto& request = requests.at(index);
        auto* fighter = _real.CreateVorrel(nullptr, positions.at(index), request.name, request.isPlayer).Result();
        request.done.TrySetResult(fighter);
        return fighter;
    }
    // Faults the task of a recorded request with a runtime_error of this text, which then comes
    // out of the set-up's own task.
    void Fail(size_t index, const std::string& message) {
        requests.at(index).done.TrySetException(std::make_exception_ptr(std::runtime_error(message)));
    }

    std::vector<Request> requests;
    std::vector<engine::Vector3> positions;

private:
    CodeBase::Infrastructure::GameFactory& _real;
};

class BattleControllersTest : public ::testing::Test {
protected:
    // Initialises a controller of the kind but leaves SetupBattle to the test. The boss flag of
    // the session info is set before the controller exists, in the same order as World::Start.
    std::unique_ptr<IBattleController> Make(BattleType type) {
        _world.info.SetIsBossFight(type == BattleType::BOSS);
        auto controller = BattleControllersHandler().GetBattleController(type);
        controller->Init(_factory, _world.bus, _world.counters, _world.data, _world.container);
        return controller;
    }

    // Declared before _factory, which keeps a reference to this world's factory: the world is made
    // first and destroyed last.
    BattleTest::World _world;
    FakeGameFactory _factory{_world.factory};
};

} // namespace

TEST_F(BattleControllersTest, TheHandlerMakesANewControllerPerKindAndRefusesNone) {
    BattleControllersHandler handler;
    auto random = handler.GetBattleController(BattleType::RANDOM);
    EXPECT_NE(dynamic_cast<RandomBattleController*>(random.get()), nullptr);
    EXPECT_NE(dynamic_cast<BossBattleController*>(handler.GetBattleController(BattleType::BOSS).get()), nullptr);
    EXPECT_NE(dynamic_cast<OnlineBattleController*>(handler.GetBattleController(BattleType::ONLINE).get()), nullptr);
    // `random` is still alive here, so a new controller cannot happen to get the same address and
    // the comparison means something.
    EXPECT_NE(handler.GetBattleController(BattleType::RANDOM).get(), random.get());

    try {
        handler.GetBattleController(BattleType::NONE);
        FAIL() << "NONE has no controller";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "The given key 'NONE' was not present in the dictionary.");
    }
    // A number no controller is registered under fails like NONE, with no default controller.
    EXPECT_THROW(handler.GetBattleController(static_cast<BattleType>(7)), std::out_of_range);
}

TEST_F(BattleControllersTest, RandomAndBossBattlesMakeThePlayerFirstThenTheEnemyAndEnterPreBattle) {
    for (BattleType type : {BattleType::RANDOM, BattleType::BOSS}) {
        SCOPED_TRACE(engine::EnumName(type));
        // Both kinds use the fixture's one factory, so the lists are emptied to make index 0 the
        // player and index 1 the enemy again.
        _factory.requests.clear();
        _factory.positions.clear();
        BattleStateInfoHandler record;
        engine::Log::Capture log;
        auto controller = Make(type);
        // The set-up returns here with the player's request still open; it goes on inside
        // Complete(0) and ends inside Complete(1).
        auto setup = controller->SetupBattle(record, _world.bus);

        ASSERT_EQ(_factory.requests.size(), 1u);
        EXPECT_EQ(_factory.requests[0].name, "[Player]");
        EXPECT_TRUE(_factory.requests[0].isPlayer);
        EXPECT_EQ(_factory.requests[0].controller, controller.get());
        EXPECT_EQ(_factory.positions[0].x, -9) << "the player's zero point";
        auto* player = _factory.Complete(0);

        ASSERT_EQ(_factory.requests.size(), 2u); // the enemy is asked for only once the player exists
        EXPECT_EQ(_factory.requests[1].name, "[Enemy]");
        EXPECT_FALSE(_factory.requests[1].isPlayer);
        EXPECT_EQ(_factory.positions[1].x, 9) << "the enemy's zero point";
        EXPECT_FALSE(setup.IsCompleted());
        auto* enemy = _factory.Complete(1);

        // With both fighters there, the controller and the record must name the same two, and the
        // state machine must already have entered its first state.
        ASSERT_TRUE(setup.IsCompleted());
        EXPECT_NO_THROW(setup.Result());
        auto& battle = dynamic_cast<BattleController&>(*controller);
        EXPECT_EQ(battle.PlayerController(), player);
        EXPECT_EQ(battle.EnemyController(), enemy);
        EXPECT_EQ(record.Player(), player);
        EXPECT_EQ(record.Enemy(), enemy);
        EXPECT_NE(controller->BattleRule(), nullptr);
        EXPECT_TRUE(log.Contains("[BattleController] Set state PreBattleState"));
        EXPECT_NE(dynamic_cast<PreBattleState*>(battle.StateMachine()->ActiveState()), nullptr);
    }
}

TEST_F(BattleControllersTest, TheSetUpFailsWithTheFirstFightersErrorOrAMissingBattlePoint) {
    BattleStateInfoHandler record;
    auto controller = Make(BattleType::RANDOM);
    auto setup = controller->SetupBattle(record, _world.bus);
    _factory.Fail(0, "no bath template");
    ASSERT_TRUE(setup.IsFaulted());
    // The error goes straight to the set-up's task: the step that asks for the enemy is not
    // reached.
    EXPECT_EQ(_factory.requests.size(), 1u); // no enemy after a failed player
    // The inner catch checks the text and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        try { setup.Result(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no bath template");
            throw;
        },
        std::runtime_error);

    // The list belongs to a singleton, so the second set-up, made by another controller, finds it
    // without the enemy's point.
    auto& points = BattlePoints::Instance().battlePointsList;
    std::erase_if(points,
                  [](const BattlePoint& point) { return point.pointType == BattlePointType::ENEMY_ZERO_POINT; });
    auto second = Make(BattleType::BOSS);
    auto bossSetup = second->SetupBattle(record, _world.bus);
    ASSERT_TRUE(bossSetup.IsFaulted());
    // The one request is the failed player's from the first set-up. The boss set-up adds none, so
    // a missing enemy point is noticed before even the player is asked for.
    EXPECT_EQ(_factory.requests.size(), 1u) << "no fighter is asked for";
    try {
        bossSetup.Result();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The battle scene has no battle point ENEMY_ZERO_POINT");
    }
}

// Both failures arrive through the returned task, not as an exception out of SetupBattle itself.
TEST_F(BattleControllersTest, TheOnlineBattleMakesNoFightersAndASetUpBeforeInitFails) {
    BattleStateInfoHandler record;
    auto online = Make(BattleType::ONLINE);
    auto setup = online->SetupBattle(record, _world.bus);
    ASSERT_TRUE(setup.IsFaulted()) << "the common part needs two fighters";
    EXPECT_THROW(setup.Result(), std::logic_error);
    EXPECT_TRUE(_factory.requests.empty());

    auto uninitialised = BattleControllersHandler().GetBattleController(BattleType::RANDOM);
    auto early = uninitialised->SetupBattle(record, _world.bus);
    ASSERT_TRUE(early.IsFaulted());
    EXPECT_THROW(early.Result(), std::logic_error);
}

TEST_F(BattleControllersTest, TheEnemyBathIsStoredBeforeTheFightersAreMade) {
    // A world of its own with the battle tutorial not done, as the fixture's world has it done.
    BattleTest::World tutorial(7, false);
    FakeGameFactory factory(tutorial.factory);
    BattleStateInfoHandler record;
    // Before the battle tutorial ends a random enemy always sits in BATH_TYPE_3.
    auto random = BattleControllersHandler().GetBattleController(BattleType::RANDOM);
    random->Init(factory, tutorial.bus, tutorial.counters, tutorial.data, tutorial.container);
    auto setup = random->SetupBattle(record, tutorial.bus);
    // The player's request is still open at this point, so the bath and its level were stored
    // before any fighter was made. The level is drawn, hence a range and not a value.
    EXPECT_EQ(tutorial.data.GetLong("EnemyBath"), 3);
    const int64_t level = tutorial.data.GetLong("EnemyBath_level");
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 9);

    // A boss fight with no boss stored fights BOSS_1 at level 1.
    factory.requests.clear();
    tutorial.info.SetIsBossFight(true);
    auto boss = BattleControllersHandler().GetBattleController(BattleType::BOSS);
    boss->Init(factory, tutorial.bus, tutorial.counters, tutorial.data, tutorial.container);
    auto bossSetup = boss->SetupBattle(record, tutorial.bus);
    // BOSS_1 is stored as 11, just above the ten ordinary baths.
    EXPECT_EQ(tutorial.data.GetLong("EnemyBath"), 11);
    EXPECT_EQ(tutorial.data.GetLong("EnemyBath_level"), 1);
}

// The player's value plus the mod is held within the limits. For bath types 10 + 2 = 12 gives 10
// and 1 - 3 = -2 gives 1, while 9 + 1 = 10 just fits.
TEST(EnemyBathClamps, KindsStayWithinTheTenBathsAndLevelsWithinOneToNine) {
    struct Case {
        int playerValue, mod, expected;
    };
    for (const Case& c : {Case{10, 2, 10}, Case{1, -3, 1}, Case{5, 1, 6}, Case{9, 1, 10}, Case{2, -1, 1}})
        EXPECT_EQ(RandomBattleController::EnemyBathType(c.playerValue, c.mod), c.expected)
            << c.playerValue << " " << c.mod;

    BattleTest::World world;
    // Levels stop at 9: 9 + 2 = 11 gives 9, and 0 + 0 = 0 is raised to 1, so a player with no
    // level still meets an enemy of level 1.
    for (const Case& c : {Case{9, 2, 9}, Case{1, -1, 1}, Case{1, -3, 1}, Case{4, 1, 5}, Case{0, 0, 1}}) {
        EnemyGenerator::SetBathLevel(world.data, c.playerValue, c.mod);
        EXPECT_EQ(world.data.GetLong("EnemyBath_level"), c.expected) << c.playerValue << " " << c.mod;
    }
}
