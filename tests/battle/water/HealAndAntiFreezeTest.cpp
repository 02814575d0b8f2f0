/*
 * Plays two special cards inside a started battle: one heals its owner, the other makes the
 * opposing fighter charge. The fixture registers the water templates and binds the signal bus
 * before it starts the battle, then runs it until the player's preparing state is active. The heal
 * goes through the normal path from card to equip handler to the hub's pending item. The
 * anti-freeze item is built straight from JSON and set off by a global event.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../BattleTestWorld.h"
#include "battle/CustomEventManager.h"
#include "battle/VorrelMoverHandler.h"
#include "battle/VorrelStatsHandler.h"
#include "battle/WeaponEquipingHandler.h"
#include "battle/effects/EffectPool.h"
#include "battle/equipment/AntiFreezeWeaponBase.h"
#include "battle/water/HealWeaponBase.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/WaterTemplates.h"
#include "core/CardInfo.h"
#include "engine/assets/JsonFields.h"
#include "engine/container/Scopes.h"
#include "garage/CardCharactaristicsUtils.h"

using namespace App::Battle;
using App::SetupsScript::WeaponType;

namespace {

// Adds nothing to the base class; it only gives a mount something to hold as a close-distance
// weapon.
struct CloseItem : EquipmentBase {};

class HealAndAntiFreezeTest : public ::testing::Test {
protected:
    HealAndAntiFreezeTest() {
        RegisterWaterTemplates(engine::Templates::Get());
        engine::Scopes::Project().BindInstance(world.bus);
        auto& battle = world.Start();
        world.RunUntil(
            [&] { return dynamic_cast<PlayerPreparingState*>(battle.StateMachine()->ActiveState()) != nullptr; });
    }

    VorrelStatsHandler& Stats() { return *world.Player().GetVorrelInfo().StatsHandler; }
    BathFastenersHandler& Hub() { return *world.Player().GetVorrelInfo().BathFastenersHandler.Get(); }

    // The heal card played as a bath item, then started as the fight does.
    HealWeaponBase& PlayHeal(int level) {
        auto card = std::make_shared<App::Cards::CardInfo>();
        card->WeaponType = WeaponType::TUBE;
        card->Level = level;
        card->type = App::SetupsScript::WeaponActionType::ONE_ACTION_HEAL;
        // Set before every play, so that repeated plays in one test begin with the same mana.
        Stats().CurrentManaPoint(10);
        world.Player().GetVorrelInfo().EquipingHandler->EquipWeapon(card, nullptr, nullptr, level);
        auto* heal = dynamic_cast<HealWeaponBase*>(Hub().PendingItem());
        // Throws because gtest's fatal assertions work only in functions returning void, and this
        // one returns a reference.
        if (!heal) throw std::logic_error("the heal card made no heal item");
        return *heal;
    }

    BattleTest::World world;
};

TEST_F(HealAndAntiFreezeTest, TheHealItemHealsUpToTheMaximumAndGoesAfterItsSpray) {
    const float heal =
        static_cast<float>(App::SetupsScript::CardCharactaristicsUtils().GetHealingPoint(0, WeaponType::TUBE));
    ASSERT_EQ(heal, 31);
    struct Case {
        float health, expected;
    };
    // With 31 points of healing, 80 would become 111 and is capped at 100, 50 becomes 81, and a
    // full 100 stays.
    for (const Case& c : {Case{80, 100}, Case{50, 81}, Case{100, 100}}) {
        auto& item = PlayHeal(0);
        // The health values are set after the card is played and just before the item is
        // activated, so the result depends on the heal alone.
        Stats().MaxHealthPointProperty(100);
        Stats().CurrentHealthPointProperty(c.health);
        engine::Ref<engine::GameObject> object(item.GetGameObject());
        Hub().ActivateOneActionWeapons();
        // Read before any engine time passes: the health rises at once, while the spray waits for
        // the clip.
        EXPECT_EQ(Stats().CurrentHealthPointProperty(), c.expected) << c.health;
        world.engine.RunSeconds(0.5f);
        EXPECT_GT(item.waterSpawner.front()->DropsUsed, 0) << "the clip's event sprays";
        EXPECT_NE(object.Get(), nullptr);
        // Makes 2.6 s in total, just past the 2.5 s the item lasts. From here on `item` refers to
        // a destroyed component and only the Ref may be used.
        world.engine.RunSeconds(2.1f);
        EXPECT_EQ(object.Get(), nullptr) << "the item goes 2.5 s after healing";
    }
}

TEST_F(HealAndAntiFreezeTest, AnAntiFreezeItemNeedsItsShootClipAndSoundAndSendsTheChosenFighterCharging) {
    // With "moveToVorrOrNot" false it is the other fighter that charges, as the last two checks of
    // this test show.
    const auto data = nlohmann::json::parse(R"({"type": "NONE", "state": "ANTI_FREEZE", "actionType": "ANTI_FREEZE",
        "shoot": "shoot", "shootAudio": "card_gun_01", "cantWork": "cantWork", "moveToVorrOrNot": false,
        "clips": [{"name": "shoot", "length": 0.5}, {"name": "cantWork", "length": 0.5}]})");
    {
        auto* object = engine::GameObject::Create("Refused", &world.Player().Owner());
        auto refused = data;
        refused.erase("shootAudio");
        EXPECT_THROW(ReadAntiFreezeData(refused, *object->AddComponent<AntiFreezeWeaponBase>()), engine::DataError);
    }
    auto* object = engine::GameObject::Create("AntiFreeze", &world.Player().Owner());
    auto* item = object->AddComponent<AntiFreezeWeaponBase>();
    ReadAntiFreezeData(data, *item);
    world.engine.Step();
    // The item hangs under the player, and after one step it has found the enemy as its
    // counterpart.
    ASSERT_EQ(item->AnotherVorr(), &world.Enemy());

    // Only a fighter with a close-distance weapon charges.
    if (!engine::Templates::Get().IsRegistered("Weapons/PADDLE"))
        engine::Templates::Get().Register("Weapons/PADDLE", [](engine::GameObject& root, const nlohmann::json&) {
            root.AddComponent<CloseItem>()->type = WeaponType::PADDLE;
        });
    auto paddle = std::make_shared<App::Cards::CardInfo>();
    paddle->WeaponType = WeaponType::PADDLE;
    for (auto* mount : world.Enemy().GetVorrelInfo().BathFastenersHandler->GetFasteners())
        if (mount->GetActionType() == App::SetupsScript::WeaponActionType::ATTACK_CLOSE_DISTANCE)
            mount->SetupWeapon(paddle, false, 1, nullptr, false);
    ASSERT_TRUE(world.Enemy().CanMove());

    auto& enemyMover = *world.Enemy().GetVorrelInfo().MoverHandler;
    auto& playerMover = *world.Player().GetVorrelInfo().MoverHandler;
    // Both fighters must stand still first; otherwise movement seen after the event could be left
    // over from before it.
    world.RunUntil([&] { return !enemyMover.IsMoving() && !playerMover.IsMoving(); });
    CustomEventManager::AntiFreezeState().Invoke();
    EXPECT_TRUE(enemyMover.IsMoving()) << "the other fighter charges";
    EXPECT_FALSE(playerMover.IsMoving());
}

} // namespace
