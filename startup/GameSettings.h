#pragma once
#include "battle/NameGenerator.h"
#include "core/BattleSetup.h"
#include "core/ChestSetup.h"
#include "garage/BasicCharacterSkinSetup.h"
#include "garage/BathSetup.h"
#include "garage/CardsBorderSetup.h"
#include "garage/MergeCostSetup.h"
#include "garage/WeaponSetup.h"
#include "progression/TaskSetup.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The nine game-wide settings records (data/settings/<Name>.json), read together at start-up so that
// a missing or malformed file stops the start with an engine::DataError naming the file and the
// member. The records live as long as the engine.
struct GameSettings {
    const App::SetupsScript::BathSetup& bathSetup;
    const App::SetupsScript::WeaponSetup& weaponSetup;
    const App::SetupsScript::CardsBorderSetup& cardsBorderSetup;
    const App::SetupsScript::BasicCharacterSkinSetup& characterSkinSetup;
    const App::Chests::ChestSetup& chestSetup;
    const App::SetupsScript::NameGenerator& nameGenerator;
    const App::SetupsScript::BattleSetup& battleSetup;
    const App::Dialogs::Merge::MergeCostSetup& mergeCostSetup;
    const App::Achievements::TaskSetup& taskSetup;

    static GameSettings Load();
};

} // namespace CodeBase::Infrastructure::AssetManagement
