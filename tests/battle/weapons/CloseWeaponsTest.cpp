/*
 * Close weapons are hit-tested here mostly by calling their contact handlers by hand, so that a
 * test decides how many touches there are and in which order. A recorder on the enemy's bath
 * collects the hits, and the tests compare their number, damage and push with what each kind
 * should give. Items are made first, an engine step follows, and then come the touches. State kept
 * inside a weapon decides whether a repeated touch counts, so the calls that end or start an
 * action matter as much as the touches. One test leaves the contact to the physics instead.
 */
#include "tests/battle/weapons/WeaponsWorld.h"

#include "battle/weapons/Brush.h"
#include "battle/weapons/Mop.h"
#include "battle/weapons/Paddle.h"
#include "battle/weapons/SnakeTube.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "foundation/GameInfoService.h"
#include "garage/CardCharactaristicsUtils.h"

namespace weapons_test {
namespace {

// Expected damage comes from the card table instead of fixed numbers, so these checks follow the
// table when its values change.
float Attack(WeaponType kind, int level) {
    return static_cast<float>(App::SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(level, kind));
}

class CloseWeaponsTest : public WeaponsWorld {
protected:
    // With no gravity the baths stay at their height, and a push can be read straight from the
    // velocity.
    CloseWeaponsTest() { engine::Physics2D::SetGravity({0, 0}); }

    // The enemy's bath after one physics step: the knock-backs asked for push it away from the player.
    float PushAfterAStep(const Fighter& enemy) {
        // 0.03 s lies between one and two physics steps of 0.02 s, so the force works for a single
        // step, as the expected pushes assume.
        engine.RunSeconds(0.03f);
        return enemy.body->Velocity().x;
    }
};

TEST_F(CloseWeaponsTest, TheBrushHitsOncePerActionAndTheMopAtEveryTouch) {
    struct Case {
        WeaponType kind;
        int hits;
        float push; // force × 10 per knock-back over one 0.02 s step, on a body of mass 1
    };
    // The brush's second touch is ignored, giving 8 × 10 × 0.02 = 1.6. The mop's two touches add
    // up before the step: 2 × 15 × 10 × 0.02 = 6.
    for (const Case& c : {Case{WeaponType::BRUSH, 1, 8 * 10 * 0.02f}, Case{WeaponType::MOP, 2, 2 * 15 * 10 * 0.02f}}) {
        SCOPED_TRACE(engine::EnumName(c.kind));
        auto enemy = MakeFighter(false, {5, 0});
        auto* weapon = Item<CloseDistanceWeaponBase>(c.kind, 2, true);
        engine.Step();
        weapon->OnTriggerEnter2D(*enemy.box);
        weapon->OnTriggerEnter2D(*enemy.box); // the same charge touches again
        ASSERT_EQ(enemy.hits->hits.size(), static_cast<size_t>(c.hits));
        // Each recorded hit carries the full attack, so the mop's second touch is not weakened.
        for (const auto& hit : enemy.hits->hits) {
            EXPECT_EQ(hit.damage, Attack(c.kind, 2));
            EXPECT_TRUE(hit.needShake);
            EXPECT_TRUE(hit.closeDamage);
        }
        EXPECT_TRUE(weapon->closeWeaponEffect->IsPlaying());
        EXPECT_NEAR(PushAfterAStep(enemy), c.push, 1e-3f);
        // Both cases share one world and put the enemy at the same spot, so the first pair must be
        // gone before the second is made.
        engine::GameObject::Destroy(enemy.root);
        engine::GameObject::Destroy(weapon->GetGameObject());
        engine.Step();
    }
}

// Three touches give three hits only because a call between them arms the brush again: StopAction
// before the second, ResetWeapons before the third. Without them the count would stay at 1.
TEST_F(CloseWeaponsTest, TheBrushHitsAgainInTheNextActionAndAfterARoundsReset) {
    auto enemy = MakeFighter(false, {5, 0});
    auto* brush = Item<Brush>(WeaponType::BRUSH, 0, true);
    engine.Step();
    brush->OnTriggerEnter2D(*enemy.box);
    brush->StopAction(); // the fight ends
    brush->OnTriggerEnter2D(*enemy.box);
    brush->ResetWeapons(); // the round ends
    brush->OnTriggerEnter2D(*enemy.box);
    EXPECT_EQ(enemy.hits->hits.size(), 3u);
}

TEST_F(CloseWeaponsTest, TheWaterSurfaceTouchedFirstCostsNothingAndTheBathStillCounts) {
    auto enemy = MakeFighter(false, {5, 0});
    auto* water = WaterSurface({0, -1});
    auto* brush = Item<Brush>(WeaponType::BRUSH, 0, true);
    engine.Step();
    // Water must not use up the brush's one hit of the action, or the bath touched right after it
    // would take no damage.
    brush->OnTriggerEnter2D(*water->GetComponent<engine::Collider2D>());
    EXPECT_FALSE(brush->isAnimAndEffectPlayed);
    EXPECT_FALSE(brush->closeWeaponEffect->IsPlaying());
    EXPECT_TRUE(enemy.hits->hits.empty());

    brush->OnTriggerEnter2D(*enemy.box);
    EXPECT_EQ(enemy.hits->hits.size(), 1u);
    EXPECT_TRUE(brush->isAnimAndEffectPlayed);
    EXPECT_TRUE(brush->_animation->IsPlaying("hit"));
}

TEST_F(CloseWeaponsTest, AChargingBathMeetsTheOtherWithItsBrushThroughThePhysics) {
    auto player = MakeFighter(true, {-3, 0});
    auto enemy = MakeFighter(false, {3, 0});
    auto* brush = Item<Brush>(WeaponType::BRUSH, 0, true, {-1.8f, 0}, player.bath); // at the bath's front
    engine.Step();
    EXPECT_EQ(brush->GetGameObject()->Layer(), engine::LayerMask::NameToLayer("CloseWeaponPlayer"));
    player.body->SetVelocity({6, 0});
    // At 6 units a second the brush covers up to 3.6 units, from x = -1.8 to about 1.8, which
    // brings it into the bath centred at x = 3.
    engine.RunSeconds(0.6f);
    ASSERT_EQ(enemy.hits->hits.size(), 1u); // one hit for the charge, though the brush stays inside
    EXPECT_EQ(enemy.hits->hits[0].damage, Attack(WeaponType::BRUSH, 0));
}

TEST_F(CloseWeaponsTest, ThePaddleSwingsForABombButDipsAndMarksOnlyTheBath) {
    auto enemy = MakeFighter(false, {5, 0});
    auto* paddle = Item<Paddle>(WeaponType::PADDLE, 0, true);
    // Two handlers are at work: the zone below the paddle's owner answers a bomb coming near, the
    // paddle itself answers the bath.
    auto* zone = paddle->Owner().GetComponentInChildren<PaddleTrigger>();
    ASSERT_NE(zone, nullptr);
    engine.Step();
    // A Wall object on the BombEnemy layer plays the bomb; the test adds no Bomb component to it.
    auto* bomb = Wall({0.6f, 0}, {0.3f, 0.3f}, true);
    bomb->SetLayer(engine::LayerMask::NameToLayer("BombEnemy"));
    auto& bombCollider = *bomb->GetComponent<engine::Collider2D>();

    zone->OnTriggerEnter2D(bombCollider);
    EXPECT_EQ(zone->index, 1);
    EXPECT_TRUE(paddle->_animation->IsPlaying("hit")); // swung by its zone
    paddle->OnTriggerEnter2D(bombCollider);
    EXPECT_FALSE(paddle->isAnimAndEffectPlayed);
    // The same wait as for the dip below, so an unturned paddle and an unmoved bomb show that no
    // dip was begun.
    engine.RunSeconds(0.4f);
    EXPECT_EQ(paddle->GetTransform().LocalRotation(), 0);
    EXPECT_EQ(bomb->GetTransform().Position().y, 0);

    const float startY = enemy.bath->GetTransform().Position().y;
    paddle->OnTriggerEnter2D(*enemy.box);
    EXPECT_TRUE(paddle->isAnimAndEffectPlayed);
    EXPECT_EQ(enemy.hits->hits.size(), 1u);
    EXPECT_FALSE(paddle->_animation->IsPlaying());
    // Counts on the bath having no children of its own: one added by MakeFighter would upset both
    // this 1 and the 0 below.
    ASSERT_EQ(enemy.bath->Children().size(), 1u); // the copy of the hit effect
    engine.RunSeconds(0.4f);
    EXPECT_NEAR(paddle->GetTransform().LocalRotation(), 60, 1e-3f);
    EXPECT_NEAR(enemy.bath->GetTransform().Position().y, startY - 0.2f, 1e-3f);
    EXPECT_EQ(enemy.bath->Children().size(), 0u); // gone after 0.3 s
}

TEST_F(CloseWeaponsTest, TheEnemysHitEffectFacesThePlayerOutsideBossFights) {
    struct Case {
        bool isPlayer, bossFight;
        float scaleX;
    };
    // Only an enemy's brush outside a boss fight is mirrored, with x scale -1; the boss flag turns
    // the same side back to 1.
    for (const Case& c : {Case{true, false, 1}, Case{false, false, -1}, Case{false, true, 1}}) {
        CodeBase::Infrastructure::GameInfoService info;
        info.SetIsBossFight(c.bossFight);
        auto* brush = engine::Templates::Get().Instantiate("Weapons/BRUSH")->GetComponent<Brush>();
        // The service goes in before the side is set, because the facing checked below depends on
        // both.
        brush->Construct(&info);
        brush->SetupCollision(c.isPlayer);
        EXPECT_EQ(brush->closeWeaponEffect->GetTransform().LocalScale().x, c.scaleX)
            << c.isPlayer << " " << c.bossFight;
    }
}

TEST_F(CloseWeaponsTest, TheSnakeTubeKnocksBackOnceAtItsFirstSolidTouchOfEachAction) {
    auto enemy = MakeFighter(false, {5, 0});
    auto* tube = Item<SnakeTube>(WeaponType::SNAKE_TUBE, 0, true);
    engine.Step();
    EXPECT_EQ(tube->Owner().Layer(), engine::LayerMask::NameToLayer("PlayerDefence"));
    ASSERT_NE(tube->Сollider, nullptr);
    EXPECT_FALSE(tube->Сollider->IsTrigger());

    tube->OnTriggerEnter2D(*enemy.box); // trigger contacts do nothing
    EXPECT_FALSE(tube->isAnimAndEffectPlayed);
    // A solid contact is filled in by hand, naming the enemy's box and its bath as the other side.
    engine::Collision2D touch;
    touch.otherCollider = enemy.box;
    touch.otherObject = enemy.bath;
    tube->OnCollisionEnter2D(touch);
    tube->OnCollisionEnter2D(touch);
    ASSERT_EQ(enemy.hits->hits.size(), 1u);
    EXPECT_EQ(enemy.hits->hits[0].damage, 0); // the tube's kind has no attack
    // One knock-back gives 10 × 10 × 0.02 = 2; had the second touch counted, the speed would be 4.
    EXPECT_NEAR(PushAfterAStep(enemy), 10 * 10 * 0.02f, 1e-3f);

    // StartAction alone arms the tube again; no stop or reset comes before it.
    tube->StartAction(); // the next action
    tube->OnCollisionEnter2D(touch);
    EXPECT_EQ(enemy.hits->hits.size(), 2u);
    tube->EnableCollider(false);
    EXPECT_FALSE(tube->Сollider->Enabled());
}

} // namespace
} // namespace weapons_test
