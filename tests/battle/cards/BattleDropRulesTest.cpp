/*
 * Tests the decision on where a released card goes. Each test fills in a release, passes it to
 * BattleDrop::Decide with a list of mounts, and reads back whether the card equips and on which
 * mount. The mounts are real Fastener components kept in the order they were made, and the tie and
 * lifted-card tests depend on that order. Most tests start from a ready release and change single
 * fields, so one rule decides each result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/cards/BattleDropRules.h"
#include "battle/fasteners/Fastener.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace App::Battle;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

class BattleDropRulesTest : public ::testing::Test {
protected:
    Fastener* Mount(engine::Vector2 at, WeaponActionType type = WeaponActionType::ATTACK_LONG_DISTANCE) {
        auto* object = engine::GameObject::Create("Fastener");
        object->GetTransform().SetPosition(at);
        auto* mount = object->AddComponent<Fastener>();
        mount->_actionType = type;
        mounts.push_back(mount);
        return mount;
    }
    // A long-distance card released at `at`, resting in the card bar (not lifted).
    static BattleDrop::Release Gun(engine::Vector2 at) {
        BattleDrop::Release release;
        release.kind = WeaponType::BLASTER;
        release.actionType = WeaponActionType::ATTACK_LONG_DISTANCE;
        release.picture = at;
        release.cardHalfHeight = 100;
        return release;
    }
    static BattleDrop::Release Bomb(engine::Vector2 at, engine::Vector2 enemyBath) {
        BattleDrop::Release release = Gun(at);
        release.kind = WeaponType::BOMB_ILLNESS;
        release.actionType = WeaponActionType::ONE_ACTION_BOMB;
        release.needsMount = false;
        release.bathDropPoint = enemyBath;
        return release;
    }
    // Declared before the list, so it exists before a test makes game objects and outlives the
    // plain pointers to them.
    engine::Engine engine;
    std::vector<IFastener*> mounts;
};

TEST_F(BattleDropRulesTest, AMountWithinOneUnitTakesTheCardAndOneJustBeyondDoesNot) {
    auto* mount = Mount({0, 0});
    auto outcome = BattleDrop::Decide(Gun({1, 0}), mounts);
    EXPECT_TRUE(outcome.equip);
    EXPECT_EQ(outcome.target, mount);
    EXPECT_FALSE(BattleDrop::Decide(Gun({1.01f, 0}), mounts).equip);
    // This point is exactly 1 from the origin, where the mount stands, but the list passed in is
    // empty.
    EXPECT_FALSE(BattleDrop::Decide(Gun({0.6f, 0.8f}), {}).equip); // no mount at all
}

TEST_F(BattleDropRulesTest, TheNearestFreeMountOfTheCardsTypeWinsAndTiesGoToTheLaterOne) {
    Mount({0.2f, 0}, WeaponActionType::ATTACK_CLOSE_DISTANCE); // nearest, wrong type
    auto* blocked = Mount({0.3f, 0});
    blocked->BlockFastener();
    auto* first = Mount({0.5f, 0});
    auto* second = Mount({-0.5f, 0});
    // Both free mounts are 0.5 away, so the later one wins. From 0.1 the distances are 0.4 and
    // 0.6, and the earlier one wins.
    EXPECT_EQ(BattleDrop::Decide(Gun({0, 0}), mounts).target, second);
    EXPECT_EQ(BattleDrop::Decide(Gun({0.1f, 0}), mounts).target, first);
}

TEST_F(BattleDropRulesTest, ALiftedCardTakesTheFirstFreeMountOfItsTypeOrFliesBackWithoutOne) {
    Mount({-9, 0}, WeaponActionType::DEFENCE);
    auto* far = Mount({9, 9});
    auto release = Gun({0, -5});
    release.startY = 10;
    release.anchoredY = 110; // exactly half a card above its rest: not yet lifted
    EXPECT_FALSE(BattleDrop::Decide(release, mounts).equip);
    // The lift is now 111 - 10 = 101, more than the half height of 100, so distance no longer
    // counts. The DEFENCE mount comes first in the list but has the wrong type.
    release.anchoredY = 111;
    EXPECT_EQ(BattleDrop::Decide(release, mounts).target, far);
    far->BlockFastener();
    EXPECT_FALSE(BattleDrop::Decide(release, mounts).equip);
}

TEST_F(BattleDropRulesTest, BathItemsGoNearTheirBathOrWhenLiftedAndOnlyOneBombAPhase) {
    const engine::Vector2 enemyBath{4, 0};
    // The offset from the bath is (0.8, 0.6), a distance of 1, which still counts as near. The
    // next release is 1.1 away and is refused.
    EXPECT_TRUE(BattleDrop::Decide(Bomb({3.2f, 0.6f}, enemyBath), mounts).equip);
    EXPECT_FALSE(BattleDrop::Decide(Bomb({2.9f, 0}, enemyBath), mounts).equip);
    auto lifted = Bomb({-4, 0}, enemyBath);
    lifted.anchoredY = 150;
    auto outcome = BattleDrop::Decide(lifted, mounts);
    EXPECT_TRUE(outcome.equip);
    // A bath item equips without a mount, so callers must not take a null target as a refusal.
    EXPECT_EQ(outcome.target, nullptr);

    auto second = Bomb({4, 0}, enemyBath); // right on the enemy's bath
    second.bombEquipped = true;
    EXPECT_FALSE(BattleDrop::Decide(second, mounts).equip);
    // The copy keeps bombEquipped set and the same drop point, so only the kind and action type
    // can change the answer.
    auto heal = second; // the slot holds bombs only
    heal.kind = WeaponType::TUBE;
    heal.actionType = WeaponActionType::ONE_ACTION_HEAL;
    EXPECT_TRUE(BattleDrop::Decide(heal, mounts).equip);
}

} // namespace
