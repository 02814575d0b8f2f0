#include "startup/GameScenes.h"

#include <functional>

#include "battle/BattleSceneTemplate.h"
#include "battle/cards/CardBarTemplates.h"
#include "battle/effects/EffectPool.h"
#include "cheats/CheatsSettings.h"
#include "core/IDataService.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/cloud/SavingHelper.h"
#include "foundation/runtime/RoutineRunner.h"
#include "garage/GarageScreenTemplate.h"
#include "progression/BossFightButtonController.h"
#include "progression/battlepass/BattlePassTemplates.h"
#include "progression/chests/ChestTemplates.h"
#include "progression/tutorial/TutorialPointerTargetHandler.h"
#include "startup/AddressableAssets.h"
#include "startup/bootstrap/GameBootstrapperTemplate.h"
#include "startup/bootstrap/GameRunner.h"
#include "startup/installers/SceneInstallers.h"
#include "ui/dialogs/DialogsContainer.h"
#include "ui/screen/CameraResizer.h"
#include "ui/screen/CanvasResizer.h"

namespace CodeBase::Infrastructure {
namespace {

void AddRunner() {
    engine::GameObject::Create("GameRunner")->AddComponent<GameRunner>()->GameBootstrapper = GAME_BOOTSTRAPPER_TEMPLATE;
}

constexpr int BATTLE_DIALOGS_SORT_ORDER = 20; // the top view's canvas is at 10, the curtain at 1000

// The scene's main canvas, which the dialogs open on, drawn at `sortOrder` among the scene's canvases.
engine::GameObject& AddCanvasAndDialogs(int sortOrder = 0) {
    auto* canvas = engine::RectTransform::Create("MainCanvas");
    canvas->AddComponent<engine::Canvas>()->SetSortOrder(sortOrder);
    // Laid out for the 1280 by 720 design, scaled to the screen.
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<Library::Fitting::CanvasResizer>();
    canvas->SetTag("mainCanvas");
    engine::Templates::Get().Instantiate(Library::Dialogs::DialogsContainer::TEMPLATE);
    return *canvas;
}

// The scene's main camera, the view the window shows the world through: where it stands and how
// much of the world it sees (the orthographic size, widened on narrow screens).
void BuildMainCamera(engine::GameObject& root, const nlohmann::json& data) {
    float orthographicSize = 5;
    std::vector<float> position{0, 0, -10};
    engine::ReadField(data, "orthographicSize", orthographicSize);
    engine::ReadField(data, "position", position);
    if (position.size() != 3) throw engine::DataError("", "position", "expected [x, y, z]");
    if (orthographicSize <= 0) throw engine::DataError("", "orthographicSize", "expected a size above 0");
    root.SetTag(engine::Camera::MAIN_CAMERA_TAG);
    root.GetTransform().SetPosition({position[0], position[1], position[2]});
    root.AddComponent<engine::Camera>()->SetOrthographicSize(orthographicSize);
    root.AddComponent<Library::Fitting::CameraResizer>();
}

void AddMainCamera() { engine::Templates::Get().Instantiate(MAIN_CAMERA_TEMPLATE); }

// The scene's settings loader and particle spawner, with the editor's rows.
void AddAddressableManager() { engine::Templates::Get().Instantiate(AssetManagement::ADDRESSABLE_MANAGER_TEMPLATE); }

} // namespace

void RegisterGameScenes() {
    engine::Templates::Get().Register(MAIN_CAMERA_TEMPLATE, BuildMainCamera);
    auto& scenes = engine::SceneManager::Get();
    scenes.Register(BOOT_SCENE, 0, [](engine::Scene&) { AddRunner(); });
    scenes.Register(MAIN_SCENE, 1, [](engine::Scene& scene) {
        AddRunner();
        auto& canvas = AddCanvasAndDialogs();
        AddAddressableManager();
        engine::Templates::Get().Instantiate(App::Chests::CHEST_SLOTS_TEMPLATE);
        engine::Templates::Get().Instantiate(App::Tutorial::TutorialPointerTargetHandler::MAIN_TEMPLATE);
        // The settings dialog's cloud save and load go through the garage's SavingHelper.
        engine::GameObject::Create("SavingHelper")->AddComponent<App::SavingHelper>();
        auto& garageScreen = App::Garage::AddGarage(canvas);
        App::Dialogs::BattlePass::AddBattlePassWidget(garageScreen);
        auto& bossButton = Library::CanvasNamespace::AddBossFightButton(garageScreen);
        const auto& cheats = engine::Settings::Load<Core::Cheats::CheatsSettings>();
        if (cheats.ShowsCheatsButton(Core::Cheats::CheatsSettings::IsReleaseBuild()))
            Core::Cheats::AddCheatsButton(canvas);
        auto& scope = engine::Scopes::OfScene(scene);
        Installers::InstallMainScene(scene, scope);
        // The open boss button leads to the battle pass, whose boss steps start the boss fights.
        bossButton.GetComponent<engine::Button>()->OnClick().AddListener(
            [&scope] { scope.Resolve<Library::Dialogs::DialogsContainer>().ShowBattlePassDialog(); });
    });
    scenes.Register(BATTLE_SCENE, 2, [](engine::Scene& scene) {
        AddRunner();
        AddMainCamera();
        // The battle's dialogs (leave, boss result) open above its top view, whose buttons would
        // otherwise take the touches meant for them.
        AddCanvasAndDialogs(BATTLE_DIALOGS_SORT_ORDER);
        AddAddressableManager();
        engine::GameObject::Create("RoutineRunner")->AddComponent<RoutineRunner>();
        engine::Templates::Get().Instantiate(App::Battle::BATTLE_SCENE_TEMPLATE);
        engine::Templates::Get().Instantiate(App::Battle::CARD_BAR_TEMPLATE);
        engine::Templates::Get().Instantiate(App::Battle::EffectPool::TEMPLATE);
        engine::Templates::Get().Instantiate(App::Tutorial::TutorialPointerTargetHandler::BATTLE_TEMPLATE);
        Installers::InstallBattleScene(scene, engine::Scopes::OfScene(scene));
    });
}

} // namespace CodeBase::Infrastructure
