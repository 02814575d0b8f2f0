#pragma once
#include <string>
#include <vector>

#include "core/ChestSetup.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "garage/BathSetup.h"
#include "garage/WeaponSetup.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogsContainer.h"

namespace dialog_test {

// A scene as the game's scenes hold dialogs: a main canvas tagged "mainCanvas" and the dialogs
// container from its template, with the services a dialog is injected with in the project scope.
class DialogTestScene {
public:
    DialogTestScene() {
        Library::RegisterUiTemplates(engine::Templates::Get());
        Library::Dialogs::DialogFrame::RegisterFrameOnly(engine::Templates::Get(), FRAME);
        auto& project = engine::Scopes::Project();
        bus = &project.InstallSignalBus();
        project.BindInstance<CodeBase::Infrastructure::IDataService>(data);
        project.BindTemplateNow<Library::Audio::AudioMixerController>(Library::Audio::AudioMixerController::TEMPLATE);
        sounds = &project.BindTemplateNow<Library::Audio::SoundPlayer>(Library::Audio::SoundPlayer::TEMPLATE);
        project.BindInstance<const App::SetupsScript::BathSetup>(bathSetup);
        project.BindInstance<const App::SetupsScript::WeaponSetup>(weaponSetup);
        project.BindInstance<const App::Chests::ChestSetup>(chestSetup);
        engine.Scenes().Register("Dialogs", 0, [this](engine::Scene& scene) {
            canvas = engine::RectTransform::Create("MainCanvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->SetTag("mainCanvas");
            auto* copy = engine::Templates::Get().Instantiate(Library::Dialogs::DialogsContainer::TEMPLATE);
            dialogs = copy->GetComponent<Library::Dialogs::DialogsContainer>();
            engine::Scopes::OfScene(scene).BindInstance(*dialogs);
        });
        engine.Scenes().LoadSceneAsync("Dialogs");
        engine.Step();
        engine.Step();
    }

    // The data service over a fresh store, for dialogs that count money.
    void InitializeData() {
        App::Signals::DeclareAllSignals(*bus);
        auto* store = engine::GameObject::Create("Store");
        store->AddComponent<Library::Data::SqlManager>();
        data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), *bus);
    }

    // The game's own dialogs need services of the layers above the toolkit: tests of the toolkit
    // itself show the container's operations on this frame-only template instead.
    static constexpr const char* FRAME = "FrameOnlyTestDialog";
    void ShowFramesForGameDialogs() {
        for (auto* field :
             {&dialogs->ChestsContainerDialog, &dialogs->MergeDialog, &dialogs->_chestsDialog, &dialogs->_battleDialog,
              &dialogs->_bossBattleEndDialog, &dialogs->weaponCollectionDialog, &dialogs->bathCollectionDialog,
              &dialogs->takeCardsDialog, &dialogs->battlePassDialog, &dialogs->achievementDialog,
              &dialogs->boostersDialog, &dialogs->buyBoosterDialog, &dialogs->purchasedDialog})
            *field = FRAME;
    }

    // The clip names played since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> clips;
        for (size_t i = _soundsSeen; i < sounds->Played().size(); ++i) clips.push_back(sounds->Played()[i].clipName);
        _soundsSeen = sounds->Played().size();
        return clips;
    }

    // What the tests' handlers heard; declared first, as the engine's teardown still destroys
    // open dialogs, which raise their hidden events.
    std::vector<std::string> events;
    std::vector<int> counts;

    engine::Engine engine;
    CodeBase::Infrastructure::SqlDataService data;
    App::SetupsScript::BathSetup bathSetup;
    App::SetupsScript::WeaponSetup weaponSetup;
    App::Chests::ChestSetup chestSetup;
    engine::SignalBus* bus = nullptr;
    Library::Audio::SoundPlayer* sounds = nullptr;
    engine::GameObject* canvas = nullptr;
    Library::Dialogs::DialogsContainer* dialogs = nullptr;

private:
    size_t _soundsSeen = 0;
};

} // namespace dialog_test
