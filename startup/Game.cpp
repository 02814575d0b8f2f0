#include "startup/Game.h"

#include "battle/BathTemplates.h"
#include "battle/BattleSceneTemplate.h"
#include "engine/SceneManager.h"
#include "engine/assets/Settings.h"
#include "engine/container/Scopes.h"
#include "startup/AddressableAssets.h"
#include "startup/bootstrap/GameBootstrapperTemplate.h"
#include "startup/installers/GameSettingsInstaller.h"
#include "startup/installers/ProjectInstaller.h"
#include "startup/GameScenes.h"
#include "foundation/scenes/LoadingCurtainTemplate.h"
#include "services/gdpr/View/GdprViewTemplate.h"
#include "ui/UiTemplates.h"

namespace CodeBase::Infrastructure {

void StartGame() {
    RegisterLoadingCurtainTemplate();
    AssetManagement::RegisterAddressableAssets();
    RegisterGameBootstrapperTemplate();
    Library::RegisterUiTemplates();
    Vantrel::GDPR::Logic::View::GdprViewTemplate::EnsureRegistered();
    RegisterGameScenes();

    auto& project = engine::Scopes::Project();
    Installers::InstallGameSettings(project);
    App::Battle::RegisterBathTemplates();
    App::Battle::RegisterBattleSceneTemplate();
    engine::Settings::Load<Installers::ProjectInstaller>().InstallBindings(project);
    engine::SceneManager::Get().LoadScene(BOOT_SCENE);
}

} // namespace CodeBase::Infrastructure
