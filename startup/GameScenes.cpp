#include "startup/GameScenes.h"

#include <functional>

#include "battle/BattleSceneTemplate.h"
#include "cheats/CheatsSettings.h"
#include "engine/assets/Settings.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "startup/bootstrap/GameBootstrapperTemplate.h"
#include "core/IDataService.h"
#include "startup/AddressableAssets.h"
#include "startup/bootstrap/GameRunner.h"
#include "startup/installers/SceneInstallers.h"
#include "foundation/runtime/RoutineRunner.h"
#include "foundation/cloud/SavingHelper.h"
#include "garage/GarageScreenTemplate.h"
#include "ui/dialogs/DialogsContainer.h"

namespace CodeBase::Infrastructure {
namespace {

void AddRunner() {
    engine::GameObject::Create("GameRunner")->AddComponent<GameRunner>()->GameBootstrapper = GAME_BOOTSTRAPPER_TEMPLATE;
}

engine::GameObject& AddCanvasAndDialogs() {
    auto* canvas = engine::RectTransform::Create("MainCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->SetTag("mainCanvas");
    engine::Templates::Get().Instantiate(Library::Dialogs::DialogsContainer::TEMPLATE);
    return *canvas;
}

// The scene's settings loader and particle spawner, with the editor's rows.
void AddAddressableManager() { engine::Templates::Get().Instantiate(AssetManagement::ADDRESSABLE_MANAGER_TEMPLATE); }

} // namespace

void RegisterGameScenes() {
    auto& scenes = engine::SceneManager::Get();
    scenes.Register(BOOT_SCENE, 0, [](engine::Scene&) { AddRunner(); });
    scenes.Register(MAIN_SCENE, 1, [](engine::Scene& scene) {
        AddRunner();
        auto& canvas = AddCanvasAndDialogs();
        AddAddressableManager();
        // The settings dialog's cloud save and load go through the garage's SavingHelper.
        engine::GameObject::Create("SavingHelper")->AddComponent<App::SavingHelper>();
        App::Garage::AddGarage(canvas);
        const auto& cheats = engine::Settings::Load<Core::Cheats::CheatsSettings>();
        if (cheats.ShowsCheatsButton(Core::Cheats::CheatsSettings::IsReleaseBuild())) Core::Cheats::AddCheatsButton(canvas);
        Installers::InstallMainScene(scene, engine::Scopes::OfScene(scene));
    });
    scenes.Register(BATTLE_SCENE, 2, [](engine::Scene& scene) {
        AddRunner();
        AddCanvasAndDialogs();
        AddAddressableManager();
        engine::GameObject::Create("RoutineRunner")->AddComponent<RoutineRunner>();
        engine::Templates::Get().Instantiate(App::Battle::BATTLE_SCENE_TEMPLATE);
        Installers::InstallBattleScene(scene, engine::Scopes::OfScene(scene));
    });
}

} // namespace CodeBase::Infrastructure
