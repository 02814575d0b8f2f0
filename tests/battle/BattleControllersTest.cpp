#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/BattleControllersHandler.h"
#include "battle/BattleStateInfoHandler.h"
#include "battle/BossBattleController.h"
#include "battle/OnlineBattleController.h"
#include "battle/RandomBattleController.h"
#include "battle/VorrelController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TaskCompletionSource.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "core/IGameFactory.h"
#include "core/SignalDeclarations.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"

using namespace App::Battle;

namespace {

// A factory whose fighters appear only when the test completes their requests.
class FakeGameFactory final : public CodeBase::Infrastructure::IGameFactory {
public:
    struct Request {
        std::string name;
        bool isPlayer;
        IBattleController* controller;
        engine::TaskCompletionSource<VorrelController*> done;
    };

    void Cleanup() override {}
    engine::Task<VorrelController*> CreateVorrel(IBattleController* battleController, engine::Vector3,
                                                 const std::string& name, bool isPlayer) override {
        requests.push_back({name, isPlayer, battleController, {}});
        return requests.back().done.GetTask();
    }

    VorrelController* Complete(size_t index) {
        auto* fighter = engine::GameObject::Create(requests.at(index).name)->AddComponent<VorrelController>();
        requests.at(index).done.TrySetResult(fighter);
        return fighter;
    }
    void Fail(size_t index, const std::string& message) {
        requests.at(index).done.TrySetException(std::make_exception_ptr(std::runtime_error(message)));
    }

    std::vector<Request> requests;
};

class BattleControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        App::Signals::DeclareAllSignals(_bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        _data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), _bus);
        _counters.Construct(_data, _bus);
    }

    std::unique_ptr<IBattleController> Make(BattleType type) {
        auto controller = BattleControllersHandler().GetBattleController(type);
        controller->Init(_factory, _bus, _counters, _data, _container);
        return controller;
    }

    engine::Engine _engine;
    engine::SignalBus _bus;
    CodeBase::Infrastructure::SqlDataService _data;
    CodeBase::Infrastructure::CounterUtility _counters;
    engine::DiContainer _container;
    FakeGameFactory _factory;
    BattleStateInfoHandler _info;
};

} // namespace

TEST_F(BattleControllersTest, TheHandlerMakesANewControllerPerKindAndRefusesNone) {
    BattleControllersHandler handler;
    auto random = handler.GetBattleController(BattleType::RANDOM);
    EXPECT_NE(dynamic_cast<RandomBattleController*>(random.get()), nullptr);
    EXPECT_NE(dynamic_cast<BossBattleController*>(handler.GetBattleController(BattleType::BOSS).get()), nullptr);
    EXPECT_NE(dynamic_cast<OnlineBattleController*>(handler.GetBattleController(BattleType::ONLINE).get()), nullptr);
    EXPECT_NE(handler.GetBattleController(BattleType::RANDOM).get(), random.get());

    try {
        handler.GetBattleController(BattleType::NONE);
        FAIL() << "NONE has no controller";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "The given key 'NONE' was not present in the dictionary.");
    }
    EXPECT_THROW(handler.GetBattleController(static_cast<BattleType>(7)), std::out_of_range);
}

TEST_F(BattleControllersTest, RandomAndBossBattlesMakeThePlayerFirstThenTheEnemy) {
    for (BattleType type : {BattleType::RANDOM, BattleType::BOSS}) {
        SCOPED_TRACE(engine::EnumName(type));
        _factory.requests.clear();
        auto controller = Make(type);
        auto setup = controller->SetupBattle(_info, _bus);

        ASSERT_EQ(_factory.requests.size(), 1u);
        EXPECT_EQ(_factory.requests[0].name, "[Player]");
        EXPECT_TRUE(_factory.requests[0].isPlayer);
        EXPECT_EQ(_factory.requests[0].controller, controller.get());
        auto* player = _factory.Complete(0);

        ASSERT_EQ(_factory.requests.size(), 2u); // the enemy is asked for only once the player exists
        EXPECT_EQ(_factory.requests[1].name, "[Enemy]");
        EXPECT_FALSE(_factory.requests[1].isPlayer);
        EXPECT_FALSE(setup.IsCompleted());
        auto* enemy = _factory.Complete(1);

        ASSERT_TRUE(setup.IsCompleted());
        EXPECT_NO_THROW(setup.Result());
        auto& battle = dynamic_cast<BattleController&>(*controller);
        EXPECT_EQ(battle.PlayerController(), player);
        EXPECT_EQ(battle.EnemyController(), enemy);
    }
}

TEST_F(BattleControllersTest, TheSetUpFailsWithTheFirstFightersError) {
    auto controller = Make(BattleType::RANDOM);
    auto setup = controller->SetupBattle(_info, _bus);
    _factory.Fail(0, "no bath template");
    ASSERT_TRUE(setup.IsFaulted());
    EXPECT_EQ(_factory.requests.size(), 1u); // no enemy after a failed player
    EXPECT_THROW(
        try { setup.Result(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "no bath template");
            throw;
        },
        std::runtime_error);

    auto second = Make(BattleType::BOSS);
    auto bossSetup = second->SetupBattle(_info, _bus);
    _factory.Complete(1);
    _factory.Fail(2, "enemy bath missing");
    ASSERT_TRUE(bossSetup.IsFaulted());
    EXPECT_THROW(bossSetup.Result(), std::runtime_error);
}

TEST_F(BattleControllersTest, TheOnlineBattleMakesNoFightersAndASetUpBeforeInitFails) {
    auto online = Make(BattleType::ONLINE);
    auto setup = online->SetupBattle(_info, _bus);
    EXPECT_TRUE(setup.IsCompleted());
    EXPECT_FALSE(setup.IsFaulted());
    EXPECT_TRUE(_factory.requests.empty());

    auto uninitialised = BattleControllersHandler().GetBattleController(BattleType::RANDOM);
    auto early = uninitialised->SetupBattle(_info, _bus);
    ASSERT_TRUE(early.IsFaulted());
    EXPECT_THROW(early.Result(), std::logic_error);
}

TEST_F(BattleControllersTest, TheEnemyBathIsStoredBeforeTheFightersAreMade) {
    // Before the battle tutorial ends a random enemy always sits in BATH_TYPE_3.
    auto random = Make(BattleType::RANDOM);
    auto setup = random->SetupBattle(_info, _bus);
    EXPECT_EQ(_data.GetLong("EnemyBath"), 3);
    const int64_t level = _data.GetLong("EnemyBath_level");
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 9);

    // A boss fight with no boss stored fights BOSS_1 at level 1.
    _factory.requests.clear();
    auto boss = Make(BattleType::BOSS);
    auto bossSetup = boss->SetupBattle(_info, _bus);
    EXPECT_EQ(_data.GetLong("EnemyBath"), 11);
    EXPECT_EQ(_data.GetLong("EnemyBath_level"), 1);
}
