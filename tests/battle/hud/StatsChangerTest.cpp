/*
 * Fires signals on the test world's bus and reads the result back from the texts, sliders, colours
 * and active flags of a StatsChanger. The fixture finds that HUD after one engine step and counts
 * the heal effects sent on the same bus. What the HUD sets at once is checked right after Fire;
 * the damage sound, the flash and the trailing slider need engine time, so those checks follow
 * RunSeconds. The last test builds its own world and a second scene, because the boss look has to
 * be on before the HUD is made.
 */
#include <gtest/gtest.h>

#include "battle/hud/BossUIElements.h"
#include "battle/hud/StatsChanger.h"
#include "core/Signals.h"
#include "core/utils/MathA.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/battle/BattleTestWorld.h"

using namespace App::Battle;
using App::Signals::HealthPointsChangeSignal;

namespace {

class StatsChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine steps once before the search, and a HUD that is not found ends the test here,
        // since the test bodies use hud without a check.
        world.engine.Step();
        hud = engine::GameObject::FindObjectOfType<StatsChanger>();
        ASSERT_NE(hud, nullptr);
        heals =
            world.bus.Subscribe<App::Signals::BathEffectSignal>([this](const App::Signals::BathEffectSignal& signal) {
                if (signal.Effect == App::Effects::EffectType::HEAL) ++healEffects;
            });
    }
    void TearDown() override { world.bus.Unsubscribe(heals); }
    int DamageSounds() const {
        int count = 0;
        // Each comparison adds 0 or 1. Played() is not cleared between checks, so the count runs
        // over the whole test.
        for (const auto& sound : world.sounds->Played()) count += sound.clipName == StatsChanger::DAMAGE_SOUND;
        return count;
    }
    engine::Color Background() const { return hud->healthBarBackGroundPlayer->GetColor(); }

    BattleTest::World world{12};
    StatsChanger* hud = nullptr;
    int healEffects = 0;
    engine::SignalSubscription heals;
};

TEST_F(StatsChangerTest, TheStartingHealthIsShownWithoutAHealAndAHitJumpsFollowsSoundsAndFlashes) {
    world.Start(); // the fighters report their starting health
    world.engine.RunSeconds(1);
    EXPECT_EQ(healEffects, 0);
    EXPECT_EQ(Background(), (engine::Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(hud->healthBarPlayerSliderMain->Value(), 1);
    const std::string start = hud->healthPointsPlayer->GetText();
    EXPECT_FALSE(start.empty());

    // Less than half a point changes nothing on screen.
    const float health = std::stof(start);
    // The shown number is rounded: from a start of 40, the 39.7 sent here still reads 40, and no
    // damage sound plays although the ratio is 0.99.
    world.bus.Fire(HealthPointsChangeSignal{true, health - 0.3f, 0.99f});
    world.engine.RunSeconds(0.2f);
    EXPECT_EQ(DamageSounds(), 0);
    EXPECT_EQ(hud->healthPointsPlayer->GetText(), start);

    // The main slider takes the new ratio during Fire, while the second one still stands above it
    // and comes down later. With 40 health, 20.4 is sent and 20 is shown.
    world.bus.Fire(HealthPointsChangeSignal{true, health / 2 + 0.4f, 0.5f});
    EXPECT_FLOAT_EQ(hud->healthBarPlayerSliderMain->Value(), 0.5f);
    EXPECT_GT(hud->healthBarPlayerSlider->Value(), 0.5f);
    world.engine.RunSeconds(0.1f);
    EXPECT_EQ(DamageSounds(), 1);
    EXPECT_EQ(Background(), hud->damageColor);
    // 1.3 seconds after the hit the flash has gone back to white and the second slider has caught
    // up.
    world.engine.RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(hud->healthBarPlayerSlider->Value(), 0.5f);
    EXPECT_EQ(Background(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(hud->healthPointsPlayer->GetText(), std::to_string(Library::Utils::MathA::Round(health / 2 + 0.4f)));

    // A heal outside "BattleScene" flashes green without the bath's heal effect.
    world.bus.Fire(HealthPointsChangeSignal{true, health, 1});
    // The flash is read after a tenth of a second because it fades. The one damage sound counted
    // below is still that of the earlier hit.
    world.engine.RunSeconds(0.1f);
    EXPECT_EQ(Background(), hud->healColor);
    EXPECT_EQ(healEffects, 0);
    EXPECT_EQ(DamageSounds(), 1);
}

TEST_F(StatsChangerTest, DoubleDamageDoublesOnlyThePlayersAttackAndArmourSwapsWithTheHealthNumber) {
    // With false in its second field the signal switches the booster on, and with true it ends it.
    // Only attack values that arrive in between are doubled: 7 becomes 14 for the player and stays
    // 7 for the enemy.
    world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::DOUBLE_DAMAGE, false});
    EXPECT_TRUE(hud->x2DamageLabel->ActiveSelf());
    world.bus.Fire(App::Signals::AttackChangedSignal{true, 7});
    world.bus.Fire(App::Signals::AttackChangedSignal{false, 7});
    EXPECT_EQ(hud->attackPointsPlayer->GetText(), "14");
    EXPECT_EQ(hud->attackPointsEnemy->GetText(), "7");
    world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::DOUBLE_DAMAGE, true});
    world.bus.Fire(App::Signals::AttackChangedSignal{true, 7});
    EXPECT_EQ(hud->attackPointsPlayer->GetText(), "7");
    EXPECT_FALSE(hud->x2DamageLabel->ActiveSelf());

    // The first field names the side, false being the enemy, so the player's health number has to
    // stay visible while the enemy's gives way to armour.
    world.bus.Fire(App::Signals::SwitchArmorSignal{false, true, 30});
    EXPECT_TRUE(hud->armorIconEnemy->Owner().ActiveSelf());
    EXPECT_TRUE(hud->armorPointsEnemy->Owner().ActiveSelf());
    EXPECT_FALSE(hud->healthPointsEnemy->Owner().ActiveSelf());
    EXPECT_TRUE(hud->healthPointsPlayer->Owner().ActiveSelf());
    // Armour is rounded and not cut off: 29.6 reads 30.
    world.bus.Fire(App::Signals::ArmorPointsChangedSignal{false, 29.6f, 0.5f});
    EXPECT_EQ(hud->armorPointsEnemy->GetText(), "30");
    world.bus.Fire(App::Signals::SwitchArmorSignal{false, false, 0});
    EXPECT_FALSE(hud->armorIconEnemy->Owner().ActiveSelf());
    EXPECT_TRUE(hud->healthPointsEnemy->Owner().ActiveSelf());

    world.bus.Fire(App::Signals::ManaChangedSignal{false, 6});
    EXPECT_EQ(hud->manaEnemy->GetText(), "6");
    world.bus.Fire(App::Signals::NameChangedSignal{false, "Grumble"});
    EXPECT_EQ(hud->nameEnemy->GetText(), "Grumble");
}

TEST(BossUIElementsTest, ABossFightGoldsTheEnemysNumbersAndGivesTheHudItsBossLook) {
    BattleTest::World world(13);
    world.info.SetIsBossFight(true);
    // A second battle scene's objects, made while the boss fight is on.
    world.container.Instantiate(BATTLE_SCENE_TEMPLATE);
    world.engine.Step();
    StatsChanger* boss = nullptr;
    // More than one HUD can be in the engine now, so the one with the golden enemy health is
    // picked. If none has it, boss stays null and the next line ends the test.
    for (auto* hud : engine::GameObject::FindObjectsOfType<StatsChanger>())
        if (hud->healthPointsEnemy->GetColor() == StatsChanger::BOSS_COLOR) boss = hud;
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->nameEnemy->GetColor(), StatsChanger::BOSS_COLOR);
    EXPECT_NE(boss->healthPointsPlayer->GetColor(), StatsChanger::BOSS_COLOR);
    auto* panel = boss->DefenceEnemyRect->GetComponent<engine::Image>();
    EXPECT_EQ(panel->Sprite(), boss->DefenceEnemyRect->GetComponent<BossUIElements>()->bossUISprite);
}

} // namespace
