/*
 * Drives GameFactory with its real services and settings but without a running game. The fixture
 * declares the signals, opens a data store on a scene object, registers two bath templates and
 * passes everything to Construct. CreateVorrel then hands back a task that the tests read without
 * stepping the engine: completed with a controller, or faulted with the exception that Result
 * rethrows. Cleanup removes the fighters once both exist, and the engine needs a step before the
 * factory's accessors read null.
 */
#include <gtest/gtest.h>

#include "battle/BathFastenersHandler.h"
#include "battle/IVorrel.h"
#include "battle/NameGenerator.h"
#include "battle/VorrelController.h"
#include "battle/WeaponEquipingHandler.h"
#include "core/BattleSetup.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/CounterUtility.h"
#include "foundation/GameInfoService.h"
#include "foundation/SqlDataService.h"
#include "foundation/data/SqlManager.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"
#include "startup/GameFactory.h"

using namespace CodeBase::Infrastructure;
using App::Battle::BathFastenersHandler;
using App::SetupsScript::BathType;

namespace {

// Bath templates as the editor makes them: a body with the mount handler and a waves child.
void RegisterBath(const std::string& name) {
    // The name has to match the path the factory builds from the bath kind, such as
    // Baths/BATH_TYPE_3. The handler's fields are filled here because the template is plain code
    // and no editor links them.
    engine::Templates::Get().Register(name, [](engine::GameObject& root, const nlohmann::json&) {
        auto* handler = root.AddComponent<BathFastenersHandler>();
        handler->bathRigidbody = root.AddComponent<engine::Rigidbody2D>();
        handler->waves = engine::GameObject::Create("Waves", &root);
    });
}

class GameFactoryTest : public ::testing::Test {
protected:
    GameFactoryTest() {
        // Signals are declared before the bus reaches any service, and the data service is
        // initialized before the counters and the factory that take it.
        App::Signals::DeclareAllSignals(_bus);
        _container.BindInstance(_bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        _data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), _bus);
        _counters.Construct(_data, _bus);
        RegisterBath("Baths/BATH_TYPE_10");
        RegisterBath("Baths/BATH_TYPE_3");
        _factory.Construct(_data, _bus, _counters, _info, engine::Settings::Load<App::SetupsScript::BathSetup>(),
                           engine::Settings::Load<App::SetupsScript::BattleSetup>(),
                           engine::Settings::Load<App::SetupsScript::WeaponSetup>(),
                           engine::Settings::Load<App::SetupsScript::NameGenerator>(), _container);
    }

    // Declared first, so the engine exists before the constructor body creates objects and
    // outlives the services below when the fixture is torn down.
    engine::Engine _engine;
    engine::SignalBus _bus;
    engine::DiContainer _container;
    SqlDataService _data;
    CounterUtility _counters;
    GameInfoService _info;
    GameFactory _factory;
};

} // namespace

TEST_F(GameFactoryTest, BuildsBothFightersWithTheirBathsAndCleansThemUp) {
    _factory.Cleanup(); // nothing made yet
    // Only the enemy's kind is stored. The player's is left at what a fresh store gives, which the
    // checks below show to be BATH_TYPE_10, so the two fighters must come out with different
    // baths.
    _data.SetLong("EnemyBath", static_cast<int64_t>(BathType::BATH_TYPE_3));
    auto player = _factory.CreateVorrel(nullptr, {-3, 0, 0}, "[Player]", true);
    auto enemy = _factory.CreateVorrel(nullptr, {3, 0, 0}, "[Enemy]", false);
    // The templates are registered in memory, so both tasks are finished as soon as they are
    // returned and no step is needed.
    ASSERT_TRUE(player.IsCompleted() && enemy.IsCompleted());
    auto* p = player.Result();
    auto* e = enemy.Result();
    EXPECT_EQ(p->Owner().Name(), "[Player]");
    EXPECT_EQ(p->Owner().GetTransform().Position().x, -3);
    EXPECT_FALSE(p->_name.empty());
    EXPECT_NE(p->_battleSetup, nullptr);
    EXPECT_TRUE(p->GetVorrelInfo().EquipingHandler->IsPlayer());
    EXPECT_FALSE(e->GetVorrelInfo().EquipingHandler->IsPlayer());
    EXPECT_TRUE(p->GetVorrelInfo().Vorrel->IsPlayer());
    EXPECT_FALSE(e->GetVorrelInfo().Vorrel->IsPlayer());

    auto* playerBath = p->GetVorrelInfo().BathFastenersHandler.Get();
    auto* enemyBath = e->GetVorrelInfo().BathFastenersHandler.Get();
    EXPECT_EQ(playerBath->Owner().Name(), "Baths/BATH_TYPE_10(Clone)");
    EXPECT_EQ(enemyBath->Owner().Name(), "Baths/BATH_TYPE_3(Clone)");
    // Fighters are told apart by physics layer, so each bath has to carry the layer of its own
    // side.
    EXPECT_EQ(playerBath->Owner().Layer(), engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(enemyBath->Owner().Layer(), engine::LayerMask::NameToLayer("Enemy"));
    EXPECT_TRUE(playerBath->bathRigidbody->FreezeRotation());
    EXPECT_EQ(playerBath->Owner().GetTransform().LocalScale().x, 1);
    // The enemy faces the player by mirroring: its bath has an x scale of -1. The waves child is
    // mirrored again with a local -1, and -1 times -1 gives 1, so the waves keep their normal
    // direction.
    EXPECT_EQ(enemyBath->Owner().GetTransform().LocalScale().x, -1);
    EXPECT_EQ(enemyBath->waves->GetTransform().LocalScale().x, -1);

    _factory.Cleanup();
    // Destruction takes effect with the step, so the null checks come after it.
    _engine.Step();
    EXPECT_EQ(_factory.PlayerVorrel(), nullptr);
    EXPECT_EQ(_factory.EnemyVorrel(), nullptr);
}

TEST_F(GameFactoryTest, ABathKindWithoutARowFailsTheTask) {
    // 0 is a kind without a row in the settings. The lookup's out_of_range does not leave
    // CreateVorrel but is kept in the task and thrown by Result.
    _data.SetLong("EnemyBath", 0);
    auto enemy = _factory.CreateVorrel(nullptr, {}, "[Enemy]", false);
    ASSERT_TRUE(enemy.IsFaulted());
    EXPECT_THROW(enemy.Result(), std::out_of_range);
    // Only one fighter: Cleanup leaves it to its scene.
    _factory.Cleanup();
    _engine.Step();
    // The factory still holds the enemy, so it was recorded before the bath lookup failed. A
    // faulted task therefore does not mean that no fighter was made.
    EXPECT_NE(_factory.EnemyVorrel(), nullptr);
}

TEST_F(GameFactoryTest, AFactoryWithoutItsServicesFailsTheTask) {
    // Construct is not called here. The missing services must show up as a faulted task, just as a
    // failed lookup does, so callers have one way to notice failure.
    CodeBase::Infrastructure::GameFactory unconstructed;
    auto fighter = unconstructed.CreateVorrel(nullptr, {}, "[Player]", true);
    ASSERT_TRUE(fighter.IsFaulted());
    EXPECT_THROW(fighter.Result(), std::logic_error);
}
