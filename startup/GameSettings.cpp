/*
 * Gathers references to the records in one expression, then runs the card face check over four of
 * them before any caller sees the result.
 */
#include "startup/GameSettings.h"

#include "engine/assets/Settings.h"
#include "garage/card/CardFaceSettings.h"

namespace CodeBase::Infrastructure::AssetManagement {

GameSettings GameSettings::Load() {
    using engine::Settings;
    // The initialisers match the members by position, so they must keep the order in which the
    // header declares them. Copying the struct copies references, not records.
    GameSettings settings{
        Settings::Load<App::SetupsScript::BathSetup>(),
        Settings::Load<App::SetupsScript::WeaponSetup>(),
        Settings::Load<App::SetupsScript::CardsBorderSetup>(),
        Settings::Load<App::SetupsScript::BasicCharacterSkinSetup>(),
        Settings::Load<App::Chests::ChestSetup>(),
        Settings::Load<App::SetupsScript::NameGenerator>(),
        Settings::Load<App::SetupsScript::BattleSetup>(),
        Settings::Load<App::Dialogs::Merge::MergeCostSetup>(),
        Settings::Load<App::Achievements::TaskSetup>(),
    };
    App::Cards::CheckCardFaceSettings(settings.weaponSetup, settings.bathSetup, settings.cardsBorderSetup,
                                      settings.mergeCostSetup);
    return settings;
}

} // namespace CodeBase::Infrastructure::AssetManagement
