/*
 * Adds to a scene's container what its own objects need on top of the project scope. Both
 * installers look up the dialogs container first, so a scene without one fails before anything
 * else is bound. They then bind settings records by type, and the garage adds two screens behind
 * interfaces.
 */
#include "startup/installers/SceneInstallers.h"

#include <stdexcept>

#include "battle/BossBuildSettings.h"
#include "battle/NameGenerator.h"
#include "battle/WeightsRandomBathSettings.h"
#include "core/BattlePassPrizeContainer.h"
#include "core/BattleSetup.h"
#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/container/DiContainer.h"
#include "progression/ChestSettings.h"
#include "progression/TaskSetup.h"
#include "progression/boosters/BoostersScreen.h"
#include "progression/tutorial/ChestTutorialScreen.h"
#include "ui/dialogs/DialogsContainer.h"

namespace CodeBase::Infrastructure::Installers {
namespace {

// Visits the root objects in order and stops at the first container found. With three roots and
// the container under the second, the third is not examined. If no root has one, the exception
// names the scene.
void BindDialogsContainer(engine::Scene& scene, engine::DiContainer& container) {
    for (auto* root : scene.Roots())
        if (auto* dialogs = root->GetComponentInChildren<Library::Dialogs::DialogsContainer>(true)) {
            container.BindInstance(*dialogs);
            return;
        }
    throw std::logic_error("Scene '" + scene.Name() + "' has no DialogsContainer");
}

// T appears in no parameter, so callers must name the record type explicitly.
template <class T>
void BindRecord(engine::DiContainer& container) {
    container.BindInstance(engine::Settings::Load<T>());
}

} // namespace

void InstallMainScene(engine::Scene& scene, engine::DiContainer& container) {
    BindDialogsContainer(scene, container);
    BindRecord<App::Dialogs::BattlePass::BattlePassPrizeContainer>(container);
    BindRecord<App::Achievements::DailyTaskPrizeSetup>(container);
    BindRecord<App::Chests::ChestSettings>(container);
    // These bindings exist in the garage scene alone; the battle scene's installer does not add
    // them.
    container.BindSingle<App::Garage::IBoostersScreen, App::Boosters::BoostersScreen>();
    container.BindSingle<App::Garage::IChestTutorialScreen, App::Tutorial::ChestTutorialScreen>();
}

void InstallBattleScene(engine::Scene& scene, engine::DiContainer& container) {
    BindDialogsContainer(scene, container);
    // Of the records bound here, BattleSetup and NameGenerator also have a binding from
    // InstallGameSettings.
    BindRecord<App::SetupsScript::BattleSetup>(container);
    BindRecord<App::Dialogs::BattlePass::BattlePassPrizeContainer>(container);
    BindRecord<App::SetupsScript::BossBuildSettings>(container);
    BindRecord<App::SetupsScript::NameGenerator>(container);
    BindRecord<App::SetupsScript::WeightsRandomBathSettings>(container);
}

} // namespace CodeBase::Infrastructure::Installers
