/*
 * Defence items are driven here through the battle's static events, scene loads and direct contact
 * calls, and then checked for their state, place and animation. The umbrella is opened and shut by
 * events alone, while the bobber and the belt depend on the scene that is active when they are
 * made. Tests that need a scene therefore load it first, then make the fighter and the item.
 * Parenting is a recurring concern: the float leaves its item and the belt moves to a mount, so
 * both are checked by parent as well as by position.
 */
#include "tests/battle/weapons/WeaponsWorld.h"

#include "battle/BathFastenersHandler.h"
#include "battle/CustomEventManager.h"
#include "battle/weapons/Bobber.h"
#include "battle/weapons/FloatBelt.h"
#include "battle/weapons/Umbrella.h"
#include "engine/SceneManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"

namespace weapons_test {
namespace {

class DefenceItemsTest : public WeaponsWorld {
protected:
    // Both scenes are registered with empty builders: the items need a scene to be in, not its
    // contents.
    DefenceItemsTest() {
        engine.Scenes().Register("Main", 1, [](engine::Scene&) {});
        engine.Scenes().Register("BattleScene", 2, [](engine::Scene&) {});
    }
    void Load(const std::string& scene) {
        engine.Scenes().LoadScene(scene);
        engine.Step();
        // The pool is made after the load and again for each load, so that it stands in the scene
        // the test goes on in.
        engine::Templates::Get().Instantiate(EffectPool::TEMPLATE);
    }
    // A fighter whose bath has the mount hub with its belt mount.
    Fighter WithHub(bool isPlayer) {
        auto f = MakeFighter(isPlayer, {-3, 0});
        auto* hub = f.bath->AddComponent<BathFastenersHandler>();
        hub->parentForBelt = engine::GameObject::Create("Belt", f.bath);
        hub->parentForBelt->GetTransform().SetLocalPosition({0, 0.3f, 0});
        // The hub is reachable in two ways, as a component on the bath and through the fighter's
        // info. The belt test needs both, since its belt is not always made below the bath.
        f.root->GetComponent<VorrelController>()->GetVorrelInfo().BathFastenersHandler = hub;
        return f;
    }
    static std::string Playing(Umbrella& umbrella) { return umbrella._skeletonAnimation->CurrentAnimation(0); }
};

TEST_F(DefenceItemsTest, TheUmbrellaOpensEachFightOnceAndShakesShutAtTheRoundsEnd) {
    auto* umbrella = Item<Umbrella>(WeaponType::UMBRELLA, 0, true, {0, 1});
    engine.Step();
    // Made at y = 1, the umbrella ends up 0.1 higher.
    EXPECT_NEAR(umbrella->GetTransform().Position().y, 1.1f, 1e-5f);
    EXPECT_EQ(umbrella->Owner().Layer(), engine::LayerMask::NameToLayer("PlayerDefence"));
    EXPECT_FALSE(umbrella->_collider2D->Enabled());

    CustomEventManager::InvokePreparingWeaponEvent(); // not heard
    EXPECT_FALSE(umbrella->isUmbrellaOpen);
    CustomEventManager::InvokeBeforePreparingState();
    EXPECT_TRUE(umbrella->isUmbrellaOpen);
    EXPECT_TRUE(umbrella->_collider2D->Enabled());
    EXPECT_EQ(Playing(*umbrella), "open_umbrella");
    EXPECT_TRUE(umbrella->smoke->IsPlaying());
    // Time has to pass before the second event, or a replay could not be told from the first
    // opening: a restarted clip would be back near 0, while the running one is past 0.2 s.
    engine.RunSeconds(0.3f);
    const auto* opening = umbrella->_skeletonAnimation->GetCurrent(0);
    CustomEventManager::InvokeBeforePreparingState(); // the next fight without a round's end: no replay
    EXPECT_EQ(umbrella->_skeletonAnimation->GetCurrent(0), opening);
    EXPECT_GT(opening->trackTime, 0.2f);

    // The state and the collider change at once, but the closing clip waits until the shake is
    // over, so no clip plays in between.
    CustomEventManager::InvokeResettingWeaponEvent();
    EXPECT_FALSE(umbrella->isUmbrellaOpen);
    EXPECT_FALSE(umbrella->_collider2D->Enabled());
    EXPECT_TRUE(umbrella->_effect->Owner().ActiveSelf());
    EXPECT_EQ(Playing(*umbrella), "");
    engine.RunSeconds(0.5f); // the shake, twice back and forth
    EXPECT_EQ(Playing(*umbrella), "close_umbrella");
    EXPECT_FALSE(umbrella->_effect->Owner().ActiveSelf());
    EXPECT_NEAR(umbrella->GetTransform().LocalRotation(), 0, 1e-3f);

    // A second reset must not start the shake again, which would switch the effect back on.
    CustomEventManager::InvokeResettingWeaponEvent(); // closed: nothing more
    EXPECT_FALSE(umbrella->_effect->Owner().ActiveSelf());
    CustomEventManager::InvokeBeforePreparingState();
    EXPECT_TRUE(umbrella->isUmbrellaOpen);
}

TEST_F(DefenceItemsTest, TheBobbersFloatHangsFromTheBathOnItsSpringAndRipplesOnTheWater) {
    Load("BattleScene");
    auto player = MakeFighter(true, {-3, 0});
    // A static bath holds still while the float pulls on the spring.
    player.body->SetBodyType(engine::RigidbodyType2D::STATIC);
    auto* water = WaterSurface({0, -0.8f});
    auto* bobber = Item<Bobber>(WeaponType::BOBBER, 0, true, {-2, 0}, player.bath);
    // Taken now because the float is looked up again after the item is gone; the reference then
    // reads as empty.
    engine::Ref<engine::GameObject> floatRoot = bobber->bobberParent;
    engine.RunSeconds(0.1f);
    EXPECT_EQ(floatRoot->Parent(), nullptr); // on its own in the world
    auto* spring = bobber->_connectedObjectJoint.Get();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->ConnectedBody(), player.body);
    EXPECT_TRUE(spring->IsLinked());
    EXPECT_EQ(bobber->bobber->GetComponent<engine::Rigidbody2D>()->Mass(), 0.5f); // the battle mass

    auto* rope = bobber->lineRenderer;
    // With no segments between them, the rope's two points are simply its ends, and both must
    // match the world positions of what they join.
    ASSERT_EQ(rope->PositionCount(), 2); // the anchor, no segments, the float
    EXPECT_EQ(rope->GetPosition(0), bobber->anchor->GetTransform().Position());
    const auto end = spring->AnchorWorld();
    EXPECT_EQ(rope->GetPosition(1), engine::Vector3(end.x, end.y, 0));

    auto* effect = bobber->bobber->GetComponent<BobberEffect>();
    auto& ripple = *effect->ripple.ripple;
    effect->OnTriggerEnter2D(*water->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(ripple.IsPlaying());
    // Staying in the water keeps the ripple looping; leaving it ends the loop and clears the
    // contact flag.
    effect->OnTriggerStay2D(*water->GetComponent<engine::Collider2D>());
    EXPECT_TRUE(ripple.loop);
    effect->OnTriggerExit2D(*water->GetComponent<engine::Collider2D>());
    EXPECT_FALSE(ripple.loop);
    EXPECT_FALSE(effect->ripple.isInTriggerContact);

    // Having no parent, the float would not be destroyed along with the item's children, so the
    // item has to take it away itself.
    engine::GameObject::Destroy(bobber->GetGameObject());
    engine.Step();
    EXPECT_FALSE(floatRoot); // the float goes with the item
}

TEST_F(DefenceItemsTest, TheBobbersMassFollowsTheScene) {
    for (const std::string scene : {"Main", "BattleScene"}) {
        // The load comes before the item is made, since the float's mass is chosen by scene: 0.2
        // in Main, 0.5 in BattleScene.
        Load(scene);
        auto* bobber = Item<Bobber>(WeaponType::BOBBER, 0, true);
        EXPECT_EQ(bobber->bobber->GetComponent<engine::Rigidbody2D>()->Mass(), scene == "Main" ? 0.2f : 0.5f) << scene;
    }
}

TEST_F(DefenceItemsTest, TheFloatBeltSitsOnTheBeltMountAtTwoThirdsScaleInBothScenes) {
    for (const std::string scene : {"BattleScene", "Main"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        auto fighter = WithHub(true);
        auto* hub = fighter.bath->GetComponent<BathFastenersHandler>();
        // In battle the belt is made apart from the bath (the hub is the fighter's); in the garage below the hub.
        auto* parent = scene == "Main" ? fighter.bath : fighter.root;
        // Made at {5, 5}, well away from the mount, so that a local position of zero proves the
        // belt was moved there.
        auto* belt = Item<FloatBelt>(WeaponType::FLOAT_BELT, 0, true, {5, 5}, parent);
        engine.Step();
        EXPECT_EQ(belt->Owner().Parent(), hub->parentForBelt);
        EXPECT_EQ(belt->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(belt->GetTransform().LocalScale(), engine::Vector3::One() * 0.65f);
    }
}

} // namespace
} // namespace weapons_test
