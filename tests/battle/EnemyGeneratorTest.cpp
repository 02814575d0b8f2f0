/*
 * Checks how an enemy is put together from settings and stored progress: bath and level modifiers,
 * the deck and its cards, the bath level, the name, and the count of fights that opens a boss.
 * Small JSON builders make settings whose values reveal which row or deck was picked. Progress
 * comes from a test world's counters and data, and the generator keeps the deck it chose last, so
 * that deck is read only after cards have been generated.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "BattleTestWorld.h"
#include "battle/BossBuildSettings.h"
#include "battle/BossWeaponBuild.h"
#include "battle/DeckSetup.h"
#include "battle/EnemyGenerator.h"
#include "battle/FightUtils.h"
#include "battle/NameGenerator.h"
#include "battle/WeightsRandomBathSettings.h"
#include "core/BattleCardInfo.h"
#include "core/CounterType.h"
#include "engine/Random.h"
#include "engine/assets/DataFile.h"

using namespace App::Battle;
using App::SetupsScript::BathType;
using CodeBase::Infrastructure::CounterType;

namespace {

// Turns pairs of modifier and weight into the rows the settings expect; an empty list stays an
// empty array.
nlohmann::json Weights(std::initializer_list<std::pair<int, int>> rows) {
    nlohmann::json list = nlohmann::json::array();
    for (auto [mod, weight] : rows) list.push_back({{"mod", mod}, {"weightAmount", weight}});
    return list;
}

// The amounts cover 0.5 and 0.25, together 0.75, which leaves the top quarter of the draws without
// a band on purpose. The level has a single band of 1.0, so it is 4 for any draw.
nlohmann::json Deck(int wins, bool boss = false, const std::string& bath = "NONE") {
    return {{"_isBossDeck", boss},
            {"_bathType", bath},
            {"_cards", {{{"_weaponType", "BLASTER"}}, {{"_weaponType", "BRUSH"}}}},
            {"cardsAmountPropabilities",
             {{{"_cardsAmount", 1}, {"_propability", 0.5}}, {{"_cardsAmount", 3}, {"_propability", 0.25}}}},
            {"cardsLevelPropabilities", {{{"_cardLevel", 4}, {"_propability", 1.0}}}},
            {"playerWinAmount", wins}};
}

// Adds a deck for each of the six bosses, since settings that lack one are rejected on loading.
// They come last and need 0 wins, which matters for the choice by wins: the final entry is BOSS_6.
nlohmann::json Decks(nlohmann::json decks) {
    for (int i = 1; i <= 6; ++i) decks.push_back(Deck(0, true, "BOSS_" + std::to_string(i)));
    return {{"decks", decks}};
}

} // namespace

TEST(EnemyGeneratorTest, TheModifiersComeFromTheLastRowThePlayersWinsReach) {
    BattleTest::World world;
    App::SetupsScript::WeightsRandomBathSettings weights;
    // Each row's single modifiers tell which row was rolled from.
    engine::ReadValue({{"weights",
                        {{{"battlesCount", 0},
                          {"weight", Weights({{-1, 1}})},
                          {"levelWeight", Weights({{-2, 1}})},
                          {"weaponLevelWeight", Weights({})}},
                         {{"battlesCount", 5},
                          {"weight", Weights({{1, 1}})},
                          {"levelWeight", Weights({{2, 1}})},
                          {"weaponLevelWeight", Weights({})}},
                         {{"battlesCount", 20},
                          {"weight", Weights({{3, 1}})},
                          {"levelWeight", Weights({{4, 1}})},
                          {"weaponLevelWeight", Weights({})}}}}},
                      weights);
    struct Case {
        float wins;
        int bathMod, levelMod;
    };
    float counted = 0;
    // The cases stand on both sides of each threshold: 4 wins still use the first row, 5 reach the
    // second, 19 stay there and 20 reach the third. 100 shows that the last row has no upper end.
    for (const Case& c :
         {Case{0, -1, -2}, Case{4, -1, -2}, Case{5, 1, 2}, Case{19, 1, 2}, Case{20, 3, 4}, Case{100, 3, 4}}) {
        // The counter can only be added to, so each step adds the difference: going from 4 wins to
        // 5 adds 1.
        world.counters.AppendMoney(CounterType::BATTLES_WIN, c.wins - counted);
        counted = c.wins;
        const auto modificator = weights.GetModificator(world.counters);
        EXPECT_EQ(modificator.BathTypeMod, c.bathMod) << c.wins;
        EXPECT_EQ(modificator.LevelMod, c.levelMod) << c.wins;
        // With no rows to roll from, the modifier is 0.
        EXPECT_EQ(modificator.WeaponLevelMod, 0);
    }
    // Weighted: the float draw falls in 0..total; weights 0 and 10 always pick the second row.
    engine::ReadValue({{"weights",
                        {{{"battlesCount", 0},
                          {"weight", Weights({{7, 0}, {8, 10}})},
                          {"levelWeight", Weights({{5, 0}, {6, 3}})},
                          {"weaponLevelWeight", Weights({})}}}}},
                      weights);
    // The counter still stands at 100 wins, which the one row starting at 0 covers. Repeating the
    // roll shows that a row of weight 0 does not turn up.
    for (int i = 0; i < 20; ++i) {
        const auto modificator = weights.GetModificator(world.counters);
        EXPECT_EQ(modificator.BathTypeMod, 8);
        EXPECT_EQ(modificator.LevelMod, 6);
    }
}

TEST(EnemyGeneratorTest, DecksAreChosenByWinsAndEachBattleGetsOneDecksWorthOfCards) {
    App::SetupsScript::DeckSetup setup;
    engine::ReadValue(Decks({Deck(3), Deck(10), Deck(30)}), setup);
    // A deck serves players with fewer wins than its own number. At exactly 3 wins the deck for 3
    // is already passed and the one for 10 is taken, while 2 wins still get the deck for 3.
    EXPECT_EQ(setup.GetDeck(3).playerWinAmount, 10);
    EXPECT_EQ(setup.GetDeck(2).playerWinAmount, 3);
    EXPECT_EQ(setup.GetDeck(40).BossType(), BathType::BOSS_6) << "the last listed deck, whatever its kind";
    EXPECT_EQ(setup.GetBossDeck(BathType::BOSS_2)->BossType(), BathType::BOSS_2);
    // A bath without a boss deck gives null instead of an error, so callers have to check.
    EXPECT_EQ(setup.GetBossDeck(BathType::BATH_TYPE_2), nullptr);
    const auto& deck = setup.GetDeck(0);
    // The bands add up from 0 and exclude their upper end: below 0.5 gives 1 card, from 0.5 to
    // below 0.75 gives 3, and anything above falls back to 1.
    EXPECT_EQ(deck.GetCardsAmount(0.0f), 1);
    EXPECT_EQ(deck.GetCardsAmount(0.49f), 1);
    EXPECT_EQ(deck.GetCardsAmount(0.5f), 3);
    EXPECT_EQ(deck.GetCardsAmount(0.75f), 1) << "beyond the bands";
    EXPECT_EQ(deck.GetCardsAmount(1.0f), 1);

    BattleTest::World world;
    const auto& first = EnemyGenerator::GetEnemiesCards(world.counters, world.info, world.data);
    // The deck is the one picked by the call just before, so the order of these two lines matters.
    const size_t deckSize = EnemyGenerator::Deck()->GetCards().size();
    ASSERT_EQ(first.size(), deckSize);
    const auto& second = EnemyGenerator::GetEnemiesCards(world.counters, world.info, world.data);
    EXPECT_EQ(second.size(), deckSize) << "not accumulated over battles";
    for (const auto& card : second) {
        EXPECT_GE(card->Level, 1);
        EXPECT_LE(card->Level, 10);
        EXPECT_EQ(card->ID, 0);
        // The action type is not rolled but follows from the weapon's kind, so it must agree with
        // the data attached to that kind.
        EXPECT_EQ(card->type,
                  Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(card->WeaponType)
                      ->ActionType());
    }
    // In a boss fight the stored bath decides the deck, and the player's wins no longer count.
    world.info.SetIsBossFight(true);
    world.data.SetLong(EnemyGenerator::ENEMY_BATH, static_cast<int64_t>(BathType::BOSS_3));
    EnemyGenerator::GetEnemiesCards(world.counters, world.info, world.data);
    EXPECT_EQ(EnemyGenerator::Deck()->BossType(), BathType::BOSS_3);
}

TEST(EnemyGeneratorTest, DeckSettingsThatCannotServeABattleAreRejected) {
    App::SetupsScript::DeckSetup setup;
    EXPECT_THROW(engine::ReadValue({{"decks", nlohmann::json::array()}}, setup), engine::DataError);
    auto noBoss6 = Decks({Deck(3)});
    // Removes the last entry, which is the deck for BOSS_6.
    noBoss6["decks"].erase(noBoss6["decks"].size() - 1);
    // Caught by hand because the error's text matters as well: it has to name the boss that lacks
    // a deck.
    try {
        engine::ReadValue(noBoss6, setup);
        FAIL() << "BOSS_6 has no deck";
    } catch (const engine::DataError& error) {
        EXPECT_NE(error.Detail().find("BOSS_6"), std::string::npos);
    }
    auto tooMany = Decks({Deck(3)});
    tooMany["decks"][0]["cardsAmountPropabilities"][0]["_cardsAmount"] = 5;
    EXPECT_THROW(engine::ReadValue(tooMany, setup), engine::DataError) << "the enemy has four card slots";
    auto empty = Decks({Deck(3)});
    // A deck with no cards leaves nothing to draw from.
    empty["decks"][0]["_cards"] = nlohmann::json::array();
    EXPECT_THROW(engine::ReadValue(empty, setup), engine::DataError);
}

TEST(EnemyGeneratorTest, TheEnemysBathLevelIsTheBossesOwnTheStoredOneOrSixInTheTutorial) {
    BattleTest::World tutorial(5, false);
    // Stores 8 and 9 so that the fixed tutorial values, 6 and 3, cannot be mistaken for stored
    // ones.
    tutorial.data.SetLong(EnemyGenerator::ENEMY_BATH_LEVEL, 8);
    EnemyGenerator::SetBathType(tutorial.data, 9);
    EXPECT_EQ(EnemyGenerator::GetEnemyBathType(tutorial.data), 3) << "BATH_TYPE_3 in the tutorial";
    EXPECT_EQ(EnemyGenerator::GetBathLevel(tutorial.data, tutorial.info), 6);

    BattleTest::World world;
    world.data.SetLong(EnemyGenerator::ENEMY_BATH_LEVEL, 8);
    EnemyGenerator::SetBathType(world.data, 9);
    EXPECT_EQ(EnemyGenerator::GetEnemyBathType(world.data), 9);
    EXPECT_EQ(EnemyGenerator::GetBathLevel(world.data, world.info), 8);
    // From here on the stored level of 8 is ignored and each boss brings the level from its own
    // settings row.
    world.info.SetIsBossFight(true);
    const auto& bosses = engine::Settings::Load<App::SetupsScript::BossBuildSettings>();
    for (const auto& boss : bosses.bosses) {
        world.data.SetLong(EnemyGenerator::ENEMY_BATH, static_cast<int64_t>(boss.bathType));
        EXPECT_EQ(EnemyGenerator::GetBathLevel(world.data, world.info), boss.bathLevel)
            << engine::EnumName(boss.bathType);
    }
    // 17 lies past the last boss. The lookup throws here instead of falling back to a default
    // level.
    world.data.SetLong(EnemyGenerator::ENEMY_BATH, 17);
    EXPECT_THROW(BossWeaponBuild().BossBathLevel(BathType{17}), std::out_of_range) << "no boss past BOSS_6";

    App::SetupsScript::BossBuildSettings twice;
    // With two rows for one boss the earlier one wins, so the order of the settings matters: level
    // 4 is found, not 9.
    twice.bosses = {{BathType::BOSS_2, 4, {}, {}}, {BathType::BOSS_2, 9, {}, {}}};
    EXPECT_EQ(twice.GetBossWeapons(BathType::BOSS_2)->bathLevel, 4) << "the first listed row";
}

TEST(EnemyGeneratorTest, NamesTakeASecondPartAndANumberOnDrawsOfSixOrMore) {
    engine::Engine engine;
    App::SetupsScript::NameGenerator names;
    names.firstNames = {"Ann"};
    names.secondNames = {"Lee"};
    int withSecond = 0, withNumber = 0;
    const int total = 11000;
    for (int i = 0; i < total; ++i) {
        const auto name = names.GetRandomName();
        ASSERT_EQ(name.rfind("Ann", 0), 0u);
        // The parts are joined without a space.
        EXPECT_EQ(name.find(' '), std::string::npos);
        withSecond += name.find("Lee") != std::string::npos;
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold.
        withNumber += std::isdigit(static_cast<unsigned char>(name.back())) != 0;
    }
    // Five of the eleven values 0 to 10 are 6 or more, so about 5000 of 11000 names qualify. The
    // tolerance of 0.02 is roughly four standard deviations, wide enough for chance and narrow
    // enough to tell 5/11 from 4/11 or 6/11.
    EXPECT_NEAR(withSecond / double(total), 5.0 / 11, 0.02);
    EXPECT_NEAR(withNumber / double(total), 5.0 / 11, 0.02);

    // The same draws as the rule: a second name exactly when the first draw of 0..10 is 6 or more.
    engine::Random::InitState(99);
    // The upper bound is exclusive, so this draws 0 to 10.
    const int secondDraw = engine::Random::Range(0, 11);
    // Seeding again rewinds the sequence, so the name is built from the same draw that was just
    // read.
    engine::Random::InitState(99);
    EXPECT_EQ(names.GetRandomName().find("Lee") != std::string::npos, secondDraw >= 6);
}

TEST(FightUtilsTest, WonBattlesOpenTheCurrentBossAndTheTableEndsAfterTheLast) {
    BattleTest::World world;
    auto& data = world.data;
    // The current boss needs 3 fights, so 2 leave it closed with progress 2/3, and the next
    // completed battle opens it.
    data.SetLong(FightUtils::BATTLES_COUNT, 2);
    EXPECT_FALSE(FightUtils::BossBattleIsOpen(data));
    EXPECT_EQ(FightUtils::BattlesCount(data), 2);
    EXPECT_EQ(FightUtils::GetNeedFightsToOpen(data), 3);
    EXPECT_NEAR(FightUtils::ProgressToOpen(data), 0.6667f, 1e-4);
    FightUtils::OnCompleteBattle(data);
    EXPECT_TRUE(FightUtils::BossBattleIsOpen(data));

    data.SetLong(FightUtils::BATTLES_COUNT, 0);
    EXPECT_EQ(FightUtils::ProgressToOpen(data), 0.0f);

    data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::BATTLE_TUTORIAL_END);
    FightUtils::OnCompleteBattle(data);
    EXPECT_EQ(FightUtils::BattlesCount(data), 0) << "no count during the tutorial's last step";
    // Leaves the step in which battles do not count, so that it has no part in the checks that
    // follow.
    data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::AFTER_WIN);

    data.SetCurrentBoss(BathType::BOSS_2);
    data.SetLong(FightUtils::BATTLES_COUNT, 7);
    EXPECT_TRUE(FightUtils::BossBattleIsOpen(data));
    data.SetCurrentBoss(BathType::BOSS_3);
    FightUtils::OnCompleteBossBattle(data);
    // Fights collected for one boss do not carry over: the 7 from above are gone and the 10 now
    // needed start from zero.
    EXPECT_EQ(FightUtils::BattlesCount(data), 0);
    EXPECT_EQ(FightUtils::GetNeedFightsToOpen(data), 10);

    data.SetCurrentBoss(BathType::BOSS_6);
    EXPECT_FALSE(FightUtils::AllBossesBeaten(data));
    data.SetCurrentBoss(BathType{17});
    // 500 is far above the 100 reported as needed, so the boss battle stays closed for want of a
    // boss and not for want of fights.
    data.SetLong(FightUtils::BATTLES_COUNT, 500);
    EXPECT_TRUE(FightUtils::AllBossesBeaten(data));
    EXPECT_FALSE(FightUtils::BossBattleIsOpen(data)) << "no boss is left to open";
    EXPECT_EQ(FightUtils::GetNeedFightsToOpen(data), 100);
}
