/*
 * Builds just enough of the game to run the chest slots and their dialogs, without the regular
 * startup. The constructor creates the engine, registers templates, binds services in the project
 * scope, and then loads a "Main" scene whose callback opens the store and instantiates the dialogs
 * and slots. Tests then advance it by frames or seconds and reach chests through the lookup
 * methods. Ending one scene and constructing another on the same folder with later ticks acts as
 * quitting and coming back.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/ChestSetup.h"
#include "core/SignalDeclarations.h"
#include "core/Signals.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/CounterUtility.h"
#include "foundation/GameInfoService.h"
#include "foundation/SqlDataService.h"
#include "foundation/VorrDataHelper.h"
#include "foundation/data/SqlManager.h"
#include "garage/BathSetup.h"
#include "garage/GarageTemplates.h"
#include "garage/WeaponSetup.h"
#include "progression/chests/ChestHandler.h"
#include "progression/chests/ChestLocationController.h"
#include "progression/chests/ChestTemplates.h"
#include "tests/progression/ProgressionTestWorld.h"
#include "ui/UiTemplates.h"
#include "ui/audio/AudioMixerController.h"
#include "ui/audio/SoundPlayer.h"
#include "ui/dialogs/DialogsContainer.h"

// The main scene's chest area as the game builds it (the "ChestSlots" template with the chest
// dialogs), on a store in a data folder that outlives the engine, so that a test can quit and
// start again later on the UTC clock.
namespace chest_test {

inline constexpr int64_t START_TICKS = 638'000'000'000'000'000; // in the 2020s

// Use one at a time: templates and scopes are reached through static accessors, so tests close a
// scene's block before they construct the next.
class ChestScene {
public:
    explicit ChestScene(const std::string& dataFolder, int64_t startTicks = START_TICKS) {
        engine::Engine::Settings settings;
        settings.dataFolder = dataFolder;
        settings.startUtcTicks = startTicks;
        // Created before the templates, settings and project scope are touched, since those
        // accessors take no engine argument.
        engine = std::make_unique<engine::Engine>(settings);
        auto& templates = engine::Templates::Get();
        App::Garage::RegisterCardTemplates(templates);
        // The setup is loaded here directly because its binding in the project scope comes only
        // further down.
        App::Chests::RegisterChestTemplates(templates, engine::Settings::Load<App::Chests::ChestSetup>());
        Library::RegisterUiTemplates(templates);
        auto& project = engine::Scopes::Project();
        bus = &project.InstallSignalBus();
        App::Signals::DeclareAllSignals(*bus);
        // Bound while still uninitialized: Initialize needs a component on the "Store" object,
        // which exists only once the scene callback runs.
        project.BindInstance<CodeBase::Infrastructure::IDataService>(data);
        project.BindInstance<CodeBase::Infrastructure::IGameInfoService>(gameInfo);
        project.BindInstance<App::Analytics::IAnalytics>(analytics);
        project.BindTemplateNow<Library::Audio::AudioMixerController>(Library::Audio::AudioMixerController::TEMPLATE);
        sounds = &project.BindTemplateNow<Library::Audio::SoundPlayer>(Library::Audio::SoundPlayer::TEMPLATE);
        project.BindInstance(engine::Settings::Load<App::SetupsScript::BathSetup>());
        project.BindInstance(engine::Settings::Load<App::SetupsScript::WeaponSetup>());
        project.BindInstance(engine::Settings::Load<App::Chests::ChestSetup>());
        project.BindSingle<CodeBase::Infrastructure::CounterUtility>();
        // The callback fills dialogs and slots, so both stay null until the scene has loaded.
        engine->Scenes().Register("Main", 0, [this](engine::Scene& scene) {
            auto* store = engine::GameObject::Create("Store");
            store->AddComponent<Library::Data::SqlManager>();
            // The store is opened before the dialogs and slots are created, so the chest objects
            // come up on stored rows.
            data.Initialize(*store->AddComponent<Library::Data::VorrDataHelper>(), *bus);
            auto* canvas = engine::RectTransform::Create("MainCanvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->SetTag("mainCanvas");
            dialogs = engine::Templates::Get()
                          .Instantiate(Library::Dialogs::DialogsContainer::TEMPLATE)
                          ->GetComponent<Library::Dialogs::DialogsContainer>();
            slots = engine::Templates::Get().Instantiate(App::Chests::CHEST_SLOTS_TEMPLATE);
            engine::Scopes::OfScene(scene).BindInstance(*dialogs);
        });
        engine->Scenes().LoadSceneAsync("Main");
        // The load is asynchronous. These frames let it finish and the new objects settle before a
        // test uses them.
        Frames(3);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step();
    }
    void Seconds(double seconds) { engine->RunSeconds(seconds); }

    // Throws on an unknown number, so callers can use the reference without a check.
    App::Chests::ChestLocationController& Slot(int slot) {
        for (auto* location : slots->GetComponentsInChildren<App::Chests::ChestLocationController>(true))
            if (static_cast<int>(location->ChestSlot()) == slot) return *location;
        throw std::out_of_range("no slot " + std::to_string(slot));
    }
    // The slot must have a handler of this type, as the result is dereferenced at once.
    App::Chests::ChestHandler& Chest(int slot, App::Chests::ChestType type) { return *Slot(slot).HandlerOf(type); }
    // Found by its type alone, without a slot number.
    App::Chests::ChestHandler& Daily() {
        for (auto* chest : slots->GetComponentsInChildren<App::Chests::ChestHandler>(true))
            if (chest->ChestType() == App::Chests::ChestType::DAILY) return *chest;
        throw std::logic_error("no daily chest");
    }
    // Stores chests of a kind waiting to be placed.
    void StoreChests(App::Chests::ChestType type, int count) {
        // Sets the count rather than adding to it, so a caller who wants one more passes the
        // present count plus one. A kind without a row is left out.
        for (auto& row : data.GetChestCollectionData()->ChestCollection)
            if (row->type == type) row->chestAmount = count;
        data.UpdateChestCollectionData();
        // Fired after the rows are updated, so that listeners read the new count.
        bus->Fire<App::Signals::UpdateChestSlotsSignal>();
    }

    // Declared before the engine: the engine's teardown destroys objects that still report.
    ProgressionTest::RecordingAnalytics analytics;
    CodeBase::Infrastructure::SqlDataService data;
    CodeBase::Infrastructure::GameInfoService gameInfo;
    // Members are destroyed in reverse order, so the engine goes before the game info, the store
    // and the analytics that its objects may still call.
    std::unique_ptr<engine::Engine> engine;
    // This pointer and those below are borrowed from the engine's objects and must not be used
    // after it is gone.
    engine::SignalBus* bus = nullptr;
    Library::Audio::SoundPlayer* sounds = nullptr;
    Library::Dialogs::DialogsContainer* dialogs = nullptr;
    engine::GameObject* slots = nullptr;
};

// A data folder that is removed with the test.
class TempFolder {
public:
    // Must be constructed inside a running test, because current_test_info() is null outside one.
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("vorrel-chests-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name repeats when the same test runs again with the same seed, so leftovers are
        // cleared to give a true first run.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string Path() const { return path.string(); }

    std::filesystem::path path;
};

} // namespace chest_test
