/*
 * Tests the thrown bomb and the floating mine from the hand to their end. Fighters are built with
 * a bath, a mount hub and an animated creature; an item is created under the thrower's bath,
 * started, and then either left to physics or handed a contact directly. Calling the contact
 * handlers by hand makes the touched object certain, while the flight tests let engine time run.
 * Results are read from the enemy's hit log, the recorded bath effect signals and Ref handles that
 * turn null once an item is destroyed.
 */
#include "tests/battle/weapons/WeaponsWorld.h"

#include "battle/BathFastenersHandler.h"
#include "battle/weapons/Bomb.h"
#include "battle/weapons/MinaBomb.h"
#include "battle/weapons/Umbrella.h"
#include "core/Signals.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/TweenManager.h"
#include "garage/CardCharactaristicsUtils.h"

namespace weapons_test {
namespace {

// A fighter whose bath carries the mount hub and the creature's skeleton, which throws on "throw".
struct Thrower {
    // These pointers own nothing; the objects live in the engine until their root is destroyed.
    Fighter fighter;
    engine::SkeletonAnimation* skeleton = nullptr;
    BathFastenersHandler* hub = nullptr;
};

class BombsTest : public WeaponsWorld {
protected:
    BombsTest() {
        // The callback captures this fixture, and the bus sits in the project scope outside it.
        // The destructor must therefore unsubscribe, or a later signal would write into a fixture
        // that is gone.
        _listening = engine::Scopes::Project().Resolve<engine::SignalBus>().Subscribe<App::Signals::BathEffectSignal>(
            [this](const App::Signals::BathEffectSignal& s) { effects.push_back(s); });
    }
    ~BombsTest() override { engine::Scopes::Project().Resolve<engine::SignalBus>().Unsubscribe(_listening); }

    Thrower MakeThrower(bool isPlayer, engine::Vector2 at) {
        Thrower t{MakeFighter(isPlayer, at)};
        auto* creature = engine::GameObject::Create("Creature", t.fighter.bath);
        t.skeleton = creature->AddComponent<engine::SkeletonAnimation>();
        // The timings matter to the tests: taking the bomb lasts 0.3 s, and the throw clip raises
        // "throw" 0.3 s in, halfway through its 0.6 s.
        t.skeleton->animations = {
            {"take_bomb", 0.3f, {}}, {"waiting", 1, {}}, {"idle", 1, {}}, {"throw_bomb", 0.6f, {{0.3f, "throw"}}}};
        t.hub = t.fighter.bath->AddComponent<BathFastenersHandler>();
        t.hub->vorr = t.skeleton;
        // Connects the hub to the fighter's shared info as well as to the bath, so that it can be
        // reached either way.
        t.fighter.root->GetComponent<VorrelController>()->GetVorrelInfo().BathFastenersHandler = t.hub;
        return t;
    }

    // The item as the equip service makes it: under the own bath, its side stored, set up with the card.
    template <class T>
    T* Held(WeaponType kind, int level, const Thrower& t, bool isPlayer) {
        const auto& view = Weapons().Require(kind);
        auto* item = engine::Scopes::OfActiveScene().Instantiate<T>(view.WeaponObject, t.fighter.bath);
        item->SetupCollisionBomb(isPlayer);
        item->Setup(view, level, nullptr);
        return item;
    }

    std::vector<App::Signals::BathEffectSignal> effects;
    engine::SignalSubscription _listening;
};

TEST_F(BombsTest, ABombBurstsOnABathForTenWhateverItsLevelAndStopsOnAnUmbrellaOrFliesOn) {
    struct Case {
        const char* what;
        bool damaged, destroyed;
    };
    // The first two cases must damage and end the bomb, the umbrella ends it without damage, and
    // the plain wall does neither.
    for (const Case& c : {Case{"bath", true, true}, Case{"bath part", true, true}, Case{"umbrella", false, true},
                          Case{"plain", false, false}}) {
        SCOPED_TRACE(c.what);
        effects.clear();
        auto thrower = MakeThrower(true, {-4, 0});
        auto enemy = MakeFighter(false, {4, 0});
        // Level 7 is chosen to show that the damage stays 10 whatever the level.
        auto* bomb = Held<Bomb>(WeaponType::BOMB_ILLNESS, 7, thrower, true);
        engine::Ref<engine::GameObject> bombObject(bomb->GetGameObject());
        engine.Step();
        engine::Collider2D* touched = enemy.box;
        const std::string what = c.what;
        if (what == "bath part") { // a part of the bath tagged "Bath" whose receiver is above it
            auto* part = engine::GameObject::Create("Rim", enemy.bath);
            part->SetTag("Bath");
            // The part has no hit log of its own, so the damage has to find its way up to the
            // bath.
            touched = part->AddComponent<engine::BoxCollider2D>();
        } else if (what == "umbrella") {
            touched = Item<Umbrella>(WeaponType::UMBRELLA, 0, false)->_collider2D;
        } else if (what == "plain") {
            touched = Wall({0, 0}, {1, 1})->GetComponent<engine::Collider2D>();
        }
        // The handler is called directly, so neither aim nor flight plays a part. The step after
        // it lets a destroyed bomb disappear before the handle is checked.
        bomb->OnTriggerEnter2D(*touched);
        engine.Step();
        EXPECT_EQ(!bombObject, c.destroyed);
        if (c.damaged) {
            ASSERT_EQ(enemy.hits->hits.size(), 1u);
            EXPECT_EQ(enemy.hits->hits[0].damage, 10);
            EXPECT_FALSE(enemy.hits->hits[0].closeDamage);
            EXPECT_TRUE(enemy.hits->debuff);
            ASSERT_EQ(effects.size(), 1u);
            EXPECT_FALSE(effects[0].IsPlayer); // the hit bath's side
            EXPECT_EQ(effects[0].Effect, App::Effects::EffectType::BOMB);
        } else {
            EXPECT_TRUE(enemy.hits->hits.empty());
            EXPECT_FALSE(enemy.hits->debuff);
            EXPECT_TRUE(effects.empty());
        }
        // The cases share one engine, so each removes its fighters, and its bomb if that survived,
        // before the next begins.
        engine::GameObject::Destroy(thrower.fighter.root);
        engine::GameObject::Destroy(enemy.root);
        if (auto* left = bombObject.Get()) engine::GameObject::Destroy(left);
        engine.Step();
    }
}

TEST_F(BombsTest, TheCreatureTakesTheBombAndThrowsItOnTheThrowEventAtTheOtherBath) {
    auto thrower = MakeThrower(true, {-4, 0});
    auto enemy = MakeFighter(false, {4, 0});
    // A static body keeps the target in place while the bomb flies.
    enemy.body->SetBodyType(engine::RigidbodyType2D::STATIC);
    auto* bomb = Held<Bomb>(WeaponType::BOMB_ILLNESS, 0, thrower, true);
    EXPECT_EQ(bomb->Owner().Layer(), engine::LayerMask::NameToLayer("BombPlayer"));
    EXPECT_EQ(thrower.skeleton->CurrentAnimation(0), "take_bomb");
    // Twice the length of the taking clip, so the bomb has settled in the hand.
    engine.RunSeconds(0.6f);
    EXPECT_NEAR(bomb->GetTransform().LocalPosition().x, Bomb::HAND_POSITION.x, 1e-4f);
    EXPECT_NEAR(bomb->GetTransform().LocalPosition().y, Bomb::HAND_POSITION.y, 1e-4f);
    EXPECT_FALSE(bomb->rb->Simulated()); // held

    bomb->StartAction();
    EXPECT_EQ(thrower.skeleton->CurrentAnimation(0), "throw_bomb");
    // At 0.2 s the event has not come and the bomb is still a child of the bath; at 0.35 s it has
    // passed, and the bomb is free, simulated and moving right.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(bomb->Owner().Parent(), thrower.fighter.bath);
    engine.RunSeconds(0.15f); // the "throw" event at 0.3 s
    EXPECT_EQ(bomb->Owner().Parent(), nullptr);
    EXPECT_TRUE(bomb->rb->Simulated());
    EXPECT_TRUE(bomb->trail->ActiveSelf());
    EXPECT_GT(bomb->rb->Velocity().x, 0);
    engine.RunSeconds(2);
    ASSERT_EQ(enemy.hits->hits.size(), 1u); // its own bath let it through
    EXPECT_EQ(enemy.hits->hits[0].damage, 10);
}

TEST_F(BombsTest, AThrownBombThatMeetsNothingEnds) {
    auto thrower = MakeThrower(false, {0, 0});
    auto* bomb = Held<Bomb>(WeaponType::BOMB_ILLNESS, 0, thrower, false);
    engine::Ref<engine::GameObject> object(bomb->GetGameObject());
    bomb->StartAction();
    engine.RunSeconds(1);
    EXPECT_LT(bomb->rb->Velocity().x, 0); // the enemy throws to the left
    // There is no second fighter to hit, so the bomb has to end by itself instead of flying on for
    // good.
    engine.RunSeconds(10);
    EXPECT_FALSE(object);
}

TEST_F(BombsTest, WithoutACreatureSkeletonBothBombsLeaveTheHandAsTheyStart) {
    auto thrower = MakeThrower(true, {0, 0});
    // No skeleton means no "throw" event to wait for, so the release has to happen inside
    // StartAction(); the checks follow without any engine time in between.
    thrower.hub->vorr = nullptr; // no creature drawn
    for (auto kind : {WeaponType::BOMB_ILLNESS, WeaponType::MINA_BOMB}) {
        SCOPED_TRACE(engine::EnumName(kind));
        auto* item = Held<OneActionEquipmentBase>(kind, 0, thrower, true);
        engine.Step();
        item->StartAction();
        EXPECT_EQ(item->Owner().Parent(), nullptr);
        EXPECT_TRUE(item->GetComponent<engine::Rigidbody2D>()->Simulated());
    }
}

class MineTest : public BombsTest {
protected:
    // Skips the fall: the mine is started and then told at once that it touched the water, which
    // sets it floating at a known moment.
    MinaBomb* Afloat(const Thrower& t, engine::GameObject* water) {
        auto* mine = Held<MinaBomb>(WeaponType::MINA_BOMB, 2, t, true);
        mine->StartAction();
        mine->OnTriggerEnter2D(*water->GetComponent<engine::Collider2D>());
        return mine;
    }
    // Describes a contact with a fighter's bath as physics would report it, for passing to the
    // handler by hand.
    static engine::Collision2D Touch(const Fighter& f) {
        engine::Collision2D touch;
        touch.otherCollider = f.box;
        touch.otherObject = f.bath;
        touch.otherRigidbody = f.body;
        return touch;
    }
};

TEST_F(MineTest, ThrownItFallsIntoTheWaterAndFloatsBobbingOnAStaticBody) {
    auto thrower = MakeThrower(true, {-3, 0});
    WaterSurface({0, -0.3f});
    auto* mine = Held<MinaBomb>(WeaponType::MINA_BOMB, 0, thrower, true);
    EXPECT_EQ(mine->GetTransform().LocalPosition(), MinaBomb::HAND_POSITION);
    engine.Step();
    mine->StartAction();
    // The mine leaves the hand at once even though this thrower has a skeleton, unlike the bomb,
    // which waits for the throw event.
    EXPECT_EQ(mine->Owner().Parent(), nullptr);
    EXPECT_EQ(mine->Owner().Layer(), engine::LayerMask::NameToLayer("BombPlayer"));
    engine.RunSeconds(3);
    ASSERT_TRUE(mine->IsFloating());
    EXPECT_EQ(mine->rb->BodyType(), engine::RigidbodyType2D::STATIC);
    // Start values outside the expected range, so the first sample replaces both. Thirty samples
    // 0.1 s apart cover 3 s of bobbing, and the gap between the extremes is compared with the full
    // bob height.
    float low = 10, high = -10;
    for (int i = 0; i < 30; ++i) {
        engine.RunSeconds(0.1f);
        low = std::min(low, mine->GetTransform().Position().y);
        high = std::max(high, mine->GetTransform().Position().y);
    }
    EXPECT_NEAR(high - low, MinaBomb::BOB_HEIGHT, 0.02f);
    EXPECT_GT(mine->GetTransform().Position().x, -3); // thrown forward
}

TEST_F(MineTest, ItExplodesOnceAtItsFirstSolidTouchDamagingAndTiltingTheBath) {
    auto thrower = MakeThrower(true, {-3, 0});
    auto enemy = MakeFighter(false, {3, 0});
    auto* water = WaterSurface({0, -0.3f});
    auto* mine = Afloat(thrower, water);
    engine::Ref<engine::GameObject> object(mine->GetGameObject());
    const auto touch = Touch(enemy);
    mine->OnCollisionEnter2D(touch);
    // Physics can report several contacts in one frame. The mine must count the first alone: one
    // hit, one explosion, and its collider switched off.
    mine->OnCollisionEnter2D(touch); // the same frame
    ASSERT_EQ(enemy.hits->hits.size(), 1u);
    EXPECT_EQ(enemy.hits->hits[0].damage,
              App::SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(2, WeaponType::MINA_BOMB));
    EXPECT_TRUE(enemy.hits->hits[0].closeDamage);
    EXPECT_FALSE(enemy.hits->hits[0].needShake);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<engine::ParticleSystem>().size(), 2u); // splash and one explosion
    EXPECT_FALSE(mine->_collider2D->Enabled());
    // The tilt is caught partway at 0.15 s, while the mine still exists. By 0.45 s the bath is
    // level again and the mine is gone.
    engine.RunSeconds(0.15f);
    EXPECT_LT(enemy.bath->GetTransform().Rotation(), 0); // tilted by the player's mine
    EXPECT_TRUE(object);
    engine.RunSeconds(0.3f);
    EXPECT_NEAR(enemy.bath->GetTransform().Rotation(), 0, 1e-3f);
    EXPECT_FALSE(object); // gone after the tilt
}

TEST_F(MineTest, WhatTakesNoDamageMakesItVanishAndItsBobbingEndsWithIt) {
    auto thrower = MakeThrower(true, {-3, 0});
    auto* water = WaterSurface({0, -0.3f});
    engine.Step();
    // Counted before the mine exists, as the level that the number of tweens must return to.
    const int tweens = engine::TweenManager::Get().ActiveCount();
    auto* mine = Afloat(thrower, water);
    engine::Ref<engine::GameObject> object(mine->GetGameObject());
    engine.Step();
    EXPECT_GT(engine::TweenManager::Get().ActiveCount(), tweens); // bobbing
    engine::Collision2D touch;
    // The wall has no damage receiver, and the touch carries no rigidbody, yet the mine must still
    // end.
    auto* wall = Wall({0, 0}, {1, 1});
    touch.otherCollider = wall->GetComponent<engine::Collider2D>();
    touch.otherObject = wall;
    mine->OnCollisionEnter2D(touch);
    engine.Step();
    EXPECT_FALSE(object);
    engine.RunSeconds(2);                                         // the splash's and the explosion's timers end
    // The bobbing never finishes by itself, so an equal count shows that it was stopped together
    // with the mine.
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), tweens); // the endless bobbing went with the mine
}

} // namespace
} // namespace weapons_test
