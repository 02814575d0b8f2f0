/*
 * Guards the settings catalogues from two sides. The first tests load the files the game ships
 * with and check that the kinds and levels it can show have their rows, then trace the weighted
 * pick used for chests. The BrokenSettings tests point an engine at an empty temporary folder,
 * write one faulty file at a time and check that loading throws a DataError naming the file or the
 * member at fault. A new kind or a changed rule in a catalogue usually needs a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/WeaponData.h"
#include "engine/Engine.h"
#include "engine/assets/Settings.h"
#include "progression/BoosterSetup.h"
#include "progression/ChestSettings.h"
#include "progression/TaskSetup.h"
#include "startup/GameSettings.h"

using CodeBase::Infrastructure::AssetManagement::GameSettings;
namespace SS = App::SetupsScript;
namespace Chests = App::Chests;

TEST(SettingsFiles, TheGameWideRecordsCoverEveryKindTheGameCanShow) {
    engine::Engine eng;
    const GameSettings settings = GameSettings::Load();

    for (SS::WeaponType kind : engine::EnumValues<SS::WeaponType>()) {
        // NONE is part of the enum but stands for no weapon, so it has no row. Its lookups are
        // checked after the loop: two return null and the action type throws.
        if (kind == SS::WeaponType::NONE) continue;
        const auto* view = settings.weaponSetup.Get(kind);
        ASSERT_NE(view, nullptr) << engine::EnumName(kind);
        EXPECT_GT(view->Mana, 0);
        // The action type exists twice, in the settings file and as an attribute on the enum
        // member. Both must agree, so a new weapon has to be entered in both places.
        EXPECT_EQ(settings.weaponSetup.GetWeaponActionType(kind),
                  Library::Utils::ReflectionUtils::GetAttribute<SS::WeaponData>(kind)->ActionType());
    }
    EXPECT_EQ(settings.weaponSetup.Get(SS::WeaponType::NONE), nullptr);
    EXPECT_EQ(settings.weaponSetup.GetWeaponSprite(SS::WeaponType::NONE), nullptr);
    EXPECT_THROW(settings.weaponSetup.GetWeaponActionType(SS::WeaponType::NONE), std::out_of_range);

    for (SS::BathType kind : engine::EnumValues<SS::BathType>()) {
        if (kind == SS::BathType::NONE) continue;
        EXPECT_NE(settings.bathSetup.GetBathByType(kind), nullptr) << engine::EnumName(kind);
    }
    for (int level = 1; level <= 10; ++level) {
        EXPECT_NE(settings.cardsBorderSetup.GetBasicCardBorderByLevel(level), nullptr) << level;
        EXPECT_NE(settings.cardsBorderSetup.GetBathCardBorderByLevel(level), nullptr) << level;
        // Compares the borders themselves, not their addresses: at each level a bath card must
        // look different from a basic one.
        EXPECT_NE(*settings.cardsBorderSetup.GetBathCardBorderByLevel(level),
                  *settings.cardsBorderSetup.GetBasicCardBorderByLevel(level));
    }
    EXPECT_EQ(settings.cardsBorderSetup.GetBasicCardBorderByLevel(11), nullptr);
    // Merge costs are checked from level 2, the first level a merge can lead to. Past level 10 the
    // cost lookup throws, while the border lookup above returns null, so callers must handle the
    // two differently.
    for (int level = 2; level <= 10; ++level) EXPECT_GT(settings.mergeCostSetup.GetMergeCostByLevel(level), 0) << level;
    EXPECT_THROW(settings.mergeCostSetup.GetMergeCostByLevel(11), std::out_of_range);
    for (auto kind : {SS::CharacterType::BASIC_1, SS::CharacterType::BASIC_10, SS::CharacterType::BOSS_6})
        EXPECT_NE(settings.characterSkinSetup.GetCharacterByCharacterType(kind), nullptr);
    // The casts rely on the chest kinds being numbered 1 to 5 without gaps. A sixth kind would
    // need a higher bound here and in the loot test below.
    for (int kind = 1; kind <= 5; ++kind)
        EXPECT_NE(settings.chestSetup.GetChestCharacteristic(static_cast<Chests::ChestType>(kind)), nullptr) << kind;
    EXPECT_EQ(settings.chestSetup.GetChestObject(Chests::ChestType::NONE), nullptr);
    EXPECT_FALSE(settings.nameGenerator.firstNames.empty());
    // Fewer than three daily tasks would already make the load throw, as the TaskSetup cases at
    // the end show.
    EXPECT_GE(settings.taskSetup.GetDailyTasks().size(), 3u);
    EXPECT_GT(settings.battleSetup.X2BonusDuration, 0);
}

TEST(SettingsFiles, ChestLootNamesAGroupWithWeaponsAndBathsForEveryWeightedGroup) {
    engine::Engine eng;
    const auto& loot = engine::Settings::Load<Chests::ChestSettings>();
    for (int kind = 1; kind <= 5; ++kind) {
        const auto* chest = loot.GetSetting(static_cast<Chests::ChestType>(kind));
        ASSERT_NE(chest, nullptr) << kind;
        // A chest draws a group by weight and then an item from it, so each group it names must
        // exist and offer both weapons and baths.
        for (const auto& group : chest->ChestGroups()) {
            const auto* lootGroup = loot.GetChestLootGroup(group.type);
            ASSERT_NE(lootGroup, nullptr);
            EXPECT_FALSE(lootGroup->GetGroup().empty());
            EXPECT_FALSE(lootGroup->GetBathsGroup().empty());
        }
        // Levels stay within 1 to 10, the range for which card borders exist.
        for (const auto& mod : chest->LevelMods()) EXPECT_TRUE(mod.level >= 1 && mod.level <= 10);
    }
    const auto& boosters = engine::Settings::Load<App::Boosters::BoosterSetup>();
    for (int kind = 1; kind <= 3; ++kind)
        EXPECT_NE(boosters.GetBoosterInfoByType(static_cast<App::Boosters::BoosterType>(kind)), nullptr);
    const auto& streak = engine::Settings::Load<App::Achievements::DailyTaskPrizeSetup>();
    // The streak's prize table has one row for each of its five steps, so a row added or dropped
    // by mistake shows here.
    EXPECT_EQ(streak.GetTaskPrizes().size(), 5u);
}

TEST(SettingsFiles, WeightedPicksWalkTheRowsInOrder) {
    // The weights add up to 100 and split the range in row order: below 70 is row 0, from 70 to
    // below 90 is row 1, and from 90 to below 100 is row 2. The result is an index into the rows,
    // and a value on a boundary belongs to the next row.
    std::vector<Chests::ChestGroup> rows{{Chests::ChestWeaponGroupType::GROUP_A, 70},
                                         {Chests::ChestWeaponGroupType::GROUP_B, 20},
                                         {Chests::ChestWeaponGroupType::GROUP_C, 10}};
    EXPECT_EQ(Chests::Chest::Count(0, rows), 0);
    EXPECT_EQ(Chests::Chest::Count(69.9f, rows), 0);
    EXPECT_EQ(Chests::Chest::Count(70, rows), 1);
    EXPECT_EQ(Chests::Chest::Count(95, rows), 2);
    EXPECT_EQ(Chests::Chest::Count(100, rows), 0); // the total itself falls back to the first row
    // A weight of 0 leaves its row an empty range, so even a roll of 0 passes over it to index 1.
    // A roll of 5 equals the total and falls back to index 0.
    std::vector<Chests::LevelMod> levels{{1, 0}, {2, 5}};
    EXPECT_EQ(Chests::Chest::CountLevel(0, levels), 1);
    EXPECT_EQ(Chests::Chest::CountLevel(5, levels), 0);
}

namespace {

// An engine whose content folder is a fresh temporary one.
class BrokenSettings : public ::testing::Test {
protected:
    BrokenSettings() {
        // The test's name is part of the folder's name, so tests of this fixture that run side by
        // side do not write into each other's files.
        _folder = std::filesystem::temp_directory_path() /
                  ("vorrel-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The settings folder has to exist before Write, because an ofstream creates a file but
        // not its directory.
        std::filesystem::create_directories(_folder / "settings");
        engine::Engine::Settings settings;
        settings.contentFolder = _folder.string();
        _engine = std::make_unique<engine::Engine>(settings);
    }
    ~BrokenSettings() override {
        // The engine goes first, so nothing still uses the folder when it is deleted.
        _engine.reset();
        std::filesystem::remove_all(_folder);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next load. Writing the same name again replaces the file.
        std::ofstream(_folder / "settings" / (name + ".json")) << text;
    }
    template <class T>
    std::string ErrorOf() {
        // Only DataError is turned into text; another exception would fail the test. A load that
        // succeeds gives "no error", which contains none of the expected fragments, so the
        // caller's check fails as it should.
        try {
            engine::Settings::Load<T>();
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "no error";
    }

    std::filesystem::path _folder;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace

TEST_F(BrokenSettings, AMissingFileIsNamed) {
    EXPECT_NE(ErrorOf<SS::BathSetup>().find("settings/BathSetup.json: no such file"), std::string::npos);
    // The combined load reads the same empty folder and must pass the error on, not return a
    // partly filled record.
    EXPECT_THROW(GameSettings::Load(), engine::DataError);
}

TEST_F(BrokenSettings, AMalformedMemberIsNamedWithItsPath) {
    // The icon is a number where text is expected. The reported path includes the row's index, so
    // the faulty entry can be found in a long list.
    Write("BathSetup", R"({"_bathContainer": [{"_bathType": "BATH_TYPE_1", "_bathObject": "a", "_bathIcon": 5}]})");
    EXPECT_NE(ErrorOf<SS::BathSetup>().find("member '_bathContainer[0]._bathIcon'"), std::string::npos);

    // The weapon's kind is read by its name in the enum, and an unknown name is refused with both
    // the name and the enum in the message.
    Write("WeaponSetup", R"({"WeaponsContainer": [{"Type": "SWORD", "WeaponObject": "", "WeaponSprite": "",
        "FastenerSprite": "", "Mana": 1, "RoundDuration": 1}]})");
    const std::string unknownKind = ErrorOf<SS::WeaponSetup>();
    EXPECT_NE(unknownKind.find("WeaponSetup.json"), std::string::npos);
    EXPECT_NE(unknownKind.find("'SWORD' is not a member of WeaponType"), std::string::npos);

    Write("BattleSetup", R"({"StartManaPlayer": 3, "StartManaEnemy": 3})");
    EXPECT_NE(ErrorOf<SS::BattleSetup>().find("member 'X2BonusDuration': missing"), std::string::npos);

    // Both lists are present but empty. That is refused as well, since a name could not be picked
    // from them.
    Write("NameGenerator", R"({"firstNames": [], "secondNames": []})");
    EXPECT_NE(ErrorOf<SS::NameGenerator>().find("member 'firstNames'"), std::string::npos);
}

TEST_F(BrokenSettings, CataloguesTheGameCannotUseAreRejectedWhenRead) {
    // Well-formed JSON, but a chest without groups has nothing to draw from, so reading it fails.
    Write("ChestSettings",
          R"({"groups": [], "chests": {"chests": [{"type": "MINI", "_chestGroups": [], "_levelMods": []}]}})");
    EXPECT_NE(ErrorOf<Chests::ChestSettings>().find("member 'chests.chests[0]._chestGroups'"), std::string::npos);

    // The %s only marks where rowOf puts the task's kind. It is replaced as plain text and does
    // not go through printf.
    const std::string row = R"({"_taskGroup": "BATTLE_END", "_type": "%s", "_timeSpan": "DAY", "_defaultPrize": [
        {"_prize": "MONEY", "_amount": 1, "_prizeIcon": ""}], "_startCompleteValue": 1, "_descriptionKey": "",
        "_taskIcon": "", "_taskPropability": 1, "_completeValueCoefficient": 0, "_prizeAmountCoefficient": 0})";
    auto rowOf = [&](const std::string& kind) {
        // A copy, so the pattern keeps its marker for the next call. The 2 is the length of %s.
        std::string text = row;
        return text.replace(text.find("%s"), 2, kind);
    };
    // Two DAY rows are one short of the three a day needs.
    Write("TaskSetup", "{\"tasks\": [" + rowOf("WIN_1_BATTLE") + "," + rowOf("OPEN_1_CHEST") + "]}");
    EXPECT_NE(ErrorOf<App::Achievements::TaskSetup>().find("at least three DAY tasks"), std::string::npos);
    // Now there are three rows, so the count is met and the repeated kind is what fails. The error
    // points at index 2, the second WIN_1_BATTLE. Getting a new error also shows that the failed
    // load before it was not cached.
    Write("TaskSetup",
          "{\"tasks\": [" + rowOf("WIN_1_BATTLE") + "," + rowOf("OPEN_1_CHEST") + "," + rowOf("WIN_1_BATTLE") + "]}");
    EXPECT_NE(ErrorOf<App::Achievements::TaskSetup>().find("member 'tasks[2]._type'"), std::string::npos);
}
