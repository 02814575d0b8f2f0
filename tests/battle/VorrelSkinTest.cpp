/*
 * Checks which skin a bath's creature ends up with, once for both sides of a battle and once for a
 * bath made on its own. In both tests the skin settings are bound and the player's character is
 * written before any bath exists, because the skin is picked as the bath starts. The result is
 * then compared with the skin named in those settings.
 */
#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "battle/VorrelSkin.h"
#include "engine/animation/SkeletonAnimation.h"
#include "garage/BasicCharacterSkinSetup.h"

using namespace App::Battle;
using App::SetupsScript::CharacterType;

namespace {

engine::SkeletonAnimation& Creature(engine::GameObject& bath) {
    return *bath.GetComponentInChildren<engine::SkeletonAnimation>(true);
}

TEST(VorrelSkinTest, TheEnemyWearsABasicCharacterUnlikeThePlayersAndThePlayerKeepsItsOwn) {
    // The enemy's character depends on the seed, so several are tried: with one, it could differ
    // from the player's by luck.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        BattleTest::World world(seed);
        const auto& skins = engine::Settings::Load<App::SetupsScript::BasicCharacterSkinSetup>();
        world.container.BindInstance(skins);
        world.data.GetVorrelData()->CharacterType = CharacterType::BASIC_3;
        world.Start();
        world.engine.Step();
        EXPECT_EQ(Creature(world.Player().Owner()).SkeletonData(), "");
        const auto& enemy = Creature(world.Enemy().Owner()).SkeletonData();
        EXPECT_NE(enemy, skins.GetCharacterByCharacterType(CharacterType::BASIC_3)->skin);
        bool basic = false;
        // The basic characters are the enum values 1 to 9; matching any one of them is enough.
        for (int type = 1; type <= 9; ++type)
            basic |= enemy == skins.GetCharacterByCharacterType(static_cast<CharacterType>(type))->skin;
        EXPECT_TRUE(basic) << enemy;
    }
}

TEST(VorrelSkinTest, OutsideBattleTheCreatureWearsThePlayersCharacterAndAChangeClearsWhatPlayed) {
    BattleTest::World world(6);
    const auto& skins = engine::Settings::Load<App::SetupsScript::BasicCharacterSkinSetup>();
    world.container.BindInstance(skins);
    world.data.GetVorrelData()->CharacterType = CharacterType::BASIC_7;
    const auto& bathObject = engine::Settings::Load<App::SetupsScript::BathSetup>()._bathContainer.front().BathObject();
    auto* bath = world.container.Instantiate(bathObject);
    world.engine.Step();
    auto& creature = Creature(*bath);
    EXPECT_EQ(creature.SkeletonData(), skins.GetCharacterByCharacterType(CharacterType::BASIC_7)->skin);

    // The creature gets an animation to play first, so that the empty track at the end proves it
    // was cleared.
    creature.animations.push_back({"waiting", 1, {}});
    creature.SetAnimation(0, "waiting", true);
    // NONE falls back to BASIC_1, and as the creature wore BASIC_7 this is a real change of skin.
    bath->GetComponent<VorrelSkin>()->SetSkin(CharacterType::NONE);
    EXPECT_EQ(creature.SkeletonData(), skins.GetCharacterByCharacterType(CharacterType::BASIC_1)->skin);
    EXPECT_EQ(creature.GetCurrent(0), nullptr);
}

} // namespace
