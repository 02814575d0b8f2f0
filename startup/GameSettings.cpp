#include "startup/GameSettings.h"

#include "engine/assets/Settings.h"

namespace CodeBase::Infrastructure::AssetManagement {

GameSettings GameSettings::Load() {
    using engine::Settings;
    return GameSettings{
        Settings::Load<App::SetupsScript::BathSetup>("BathSetup"),
        Settings::Load<App::SetupsScript::WeaponSetup>("WeaponSetup"),
        Settings::Load<App::SetupsScript::CardsBorderSetup>("CardsBorderSetup"),
        Settings::Load<App::SetupsScript::BasicCharacterSkinSetup>("BasicCharacterSkinSetup"),
        Settings::Load<App::Chests::ChestSetup>("ChestSetup"),
        Settings::Load<App::SetupsScript::NameGenerator>("NameGenerator"),
        Settings::Load<App::SetupsScript::BattleSetup>("BattleSetup"),
        Settings::Load<App::Dialogs::Merge::MergeCostSetup>("MergeCostSetup"),
        Settings::Load<App::Achievements::TaskSetup>("TaskSetup"),
    };
}

} // namespace CodeBase::Infrastructure::AssetManagement
