/*
 * Puts the whole game together in one call, in an order that later steps rely on. Templates and
 * scenes are first recorded by name, then the project scope is filled, and the boot scene is
 * loaded at the end. Scene builders look their templates up by name only when their scene loads,
 * so a template may be registered after the scenes but not after the load.
 */
#include "startup/Game.h"

#include "battle/BathTemplates.h"
#include "battle/BattleSceneTemplate.h"
#include "battle/MovingAnimationCurvesContainer.h"
#include "battle/cards/CardBarTemplates.h"
#include "battle/effects/EffectPool.h"
#include "battle/water/WaterTemplates.h"
#include "battle/weapons/WeaponTemplates.h"
#include "cheats/CheatsTemplates.h"
#include "core/ChestSetup.h"
#include "engine/SceneManager.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "foundation/scenes/LoadingCurtainTemplate.h"
#include "garage/BathSetup.h"
#include "garage/GarageScreenTemplate.h"
#include "garage/GarageTemplates.h"
#include "garage/bath/BathCollectionDialogTemplate.h"
#include "garage/deck/WeaponCollectionDialogTemplate.h"
#include "garage/merge/MergeDialogTemplate.h"
#include "progression/BossFightButtonController.h"
#include "progression/battlepass/BattlePassTemplates.h"
#include "progression/boosters/BoosterTemplates.h"
#include "progression/chests/ChestTemplates.h"
#include "progression/tasks/TaskTemplates.h"
#include "progression/tutorial/TutorialTemplates.h"
#include "services/gdpr/View/GdprViewTemplate.h"
#include "startup/AddressableAssets.h"
#include "startup/GameScenes.h"
#include "startup/bootstrap/GameBootstrapperTemplate.h"
#include "startup/installers/GameSettingsInstaller.h"
#include "startup/installers/ProjectInstaller.h"
#include "ui/UiTemplates.h"

namespace CodeBase::Infrastructure {

// Expects a current engine whose registries and project scope are ready, since each step writes
// into them.
void StartGame() {
    auto& templates = engine::Templates::Get();
    RegisterLoadingCurtainTemplate(templates);
    AssetManagement::RegisterAddressableAssets();
    // Needed before the boot scene loads: the runner there is given this template's name.
    RegisterGameBootstrapperTemplate();
    // The chest dialogs before the UI toolkit's frame-only stand-ins of their names.
    App::Chests::RegisterChestTemplates(templates, engine::Settings::Load<App::Chests::ChestSetup>());
    Library::RegisterUiTemplates(templates);
    Core::Cheats::RegisterCheatsTemplates(templates);
    Vantrel::GDPR::Logic::View::GdprViewTemplate::EnsureRegistered(templates);
    App::Garage::RegisterCardTemplates(templates);
    App::Dialogs::CardCollections::RegisterWeaponCollectionDialogTemplate(templates);
    App::Dialogs::Merge::RegisterMergeDialogTemplate(templates);
    App::Dialogs::BathCollection::RegisterBathCollectionDialogTemplate(templates);
    App::Garage::RegisterGarageScreenTemplates(templates);
    App::Boosters::RegisterBoosterTemplates(templates);
    App::Dialogs::BattlePass::RegisterBattlePassTemplates(templates);
    Library::CanvasNamespace::RegisterBossFightButtonTemplate(templates);
    App::Achievements::RegisterTaskTemplates(templates);
    App::Tutorial::RegisterTutorialTemplates(templates);
    // Records the builders of the boot, main and battle scenes without running them, which is why
    // the battle templates can still follow below.
    RegisterGameScenes();

    auto& project = engine::Scopes::Project();
    // The game-wide settings go into the project scope before the project installer runs on it at
    // the end.
    Installers::InstallGameSettings(project);
    // The bath templates are built from the bath settings. GameFactory later instantiates a bath
    // by the template name in those same settings, so the two must agree.
    App::Battle::RegisterBathTemplates(templates, engine::Settings::Load<App::SetupsScript::BathSetup>());
    App::Battle::RegisterBattleSceneTemplate(templates,
                                             engine::Settings::Load<App::Battle::MovingAnimationCurvesContainer>());
    App::Battle::RegisterEffectTemplates(templates);
    App::Battle::RegisterWaterTemplates(templates);
    App::Battle::RegisterCardBarTemplates(templates);
    App::Battle::RegisterWeaponTemplates(templates);
    // Comes after all the template registrations, because this installer makes the persistent
    // bootstrapper, which is built from a template.
    engine::Settings::Load<Installers::ProjectInstaller>().InstallBindings(project);
    // Stays last: loading this scene adds the runner that enters start-up, and from then on the
    // templates, scenes and project bindings are in use.
    engine::SceneManager::Get().LoadScene(BOOT_SCENE);
}

} // namespace CodeBase::Infrastructure
