/*
 * Starts the whole game against a temporary data folder and checks what start-up does and in which
 * order. A first start stops at the consent view; tapping the accept button lets the services
 * initialize and leads through LoadLevelState and the splitter into the first battle. Because the
 * folder outlives an engine, a second engine can show what was stored: consent is not asked again,
 * and rows changed in between are reset. The remaining tests cover the project's service bindings,
 * its persistent objects and a repeated consent signal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "battle/WeightsRandomBathSettings.h"
#include "core/IAchievementObserver.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/container/Scopes.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/PointerDriver.h"
#include "foundation/CounterUtility.h"
#include "foundation/data/SqlManager.h"
#include "foundation/data/SqliteDatabase.h"
#include "foundation/states/GameStateMachine.h"
#include "garage/BathSetup.h"
#include "progression/BattlePassUtility.h"
#include "progression/TaskSetup.h"
#include "services/ads/AdsHelper.h"
#include "services/analytics/IAnalytics.h"
#include "services/gdpr/Service/GdprService.h"
#include "services/zelto/IZeltoService.h"
#include "startup/Game.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "startup/states/BattleGameState.h"
#include "ui/dialogs/DialogsContainer.h"

using namespace CodeBase::Infrastructure;

namespace {

// A data folder that outlives one engine, so that a second start reads what the first stored.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        std::random_device device;
        // A random number keeps runs that happen at the same time apart; the destructor deletes
        // the folder with all it holds.
        path = std::filesystem::temp_directory_path() / ("vorrel-start-" + std::to_string(device()));
        std::filesystem::create_directories(path);
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    engine::Engine::Settings Settings() const {
        // Each engine made from these settings gets the same path, which is how a later start
        // finds the earlier one's data. The DataFolder must therefore outlive its engines.
        engine::Engine::Settings settings;
        settings.dataFolder = path.string();
        return settings;
    }
};

// Each expected line, in this order, among the log's lines (others may come between).
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    size_t at = 0;
    for (const auto& want : expected) {
        auto found = std::find(lines.begin() + static_cast<long>(at), lines.end(), want);
        ASSERT_NE(found, lines.end()) << "missing, or out of order: " << want;
        // The search goes on behind the match: a line found at index 4 makes the next search begin
        // at 5. A line expected twice must therefore have been logged twice.
        at = static_cast<size_t>(found - lines.begin()) + 1;
    }
}

bool InBattle(engine::Engine&) {
    // Null until start-up has created the bootstrapper, so it is tested before its machine is
    // used. Scene and state are both required, because the scene is loaded before the battle state
    // becomes active.
    auto* bootstrapper = engine::GameObject::FindObjectOfType<GameBootstrapper>();
    return engine::SceneManager::Get().ActiveScene().Name() == "BattleScene" && bootstrapper &&
           dynamic_cast<States::BattleGameState*>(bootstrapper->StateMachine().ActiveState());
}

// The log gives states by their full name with dots, so the expected lines below share this
// prefix.
const std::string STATE = "CodeBase.Infrastructure.States.";

} // namespace

TEST(Startup, FirstStartWaitsForConsentThenLoadsTheFirstSceneAndTheSecondStartAsksNothing) {
    DataFolder folder;
    {
        // Made before the engine, so it records the first lines of start-up and is destroyed only
        // after the engine has shut down.
        engine::Log::Capture log;
        engine::Engine eng(folder.Settings());
        StartGame();
        // Gives the consent view time to appear; the button is looked up right after.
        eng.RunSeconds(1);
        auto* accept = engine::GameObject::Find("AcceptButton");
        ASSERT_NE(accept, nullptr) << "the consent view is shown on a first start";
        EXPECT_FALSE(log.Contains("[ZELTO] ____ INITIALIZE")) << "nothing runs before consent";
        // Until consent is given, the game must stay in the Boot scene.
        EXPECT_EQ(engine::SceneManager::Get().ActiveScene().Name(), "Boot");

        engine::PointerDriver(eng).Tap(*accept);
        ASSERT_TRUE(eng.RunUntil([&] { return InBattle(eng); }, 600)) << "a new player starts in battle";
        // These texts are compared as whole lines, so changing a log message means changing it
        // here too. The lines with FATAL ERROR are ordinary progress marks of the bootstrapper. An
        // Exit line does not mean that the machine has left the state: the one for BattleGameState
        // is already logged while InBattle still finds that state active.
        ExpectInOrder(log.Lines(),
                      {
                          "FATAL ERROR : GameBootstapper 'Awake'",
                          "FATAL ERROR : GameBootstapper 'LoadingCurtain created'",
                          "FATAL ERROR : GameBootstapper 'StateMachine created'",
                          "FATAL ERROR : GameBootstapper 'Start'",
                          "FATAL ERROR : GameBootstapper 'InjectStates'",
                          "GameStateMachine enter state : <color=green> " + STATE + "BootstrapState </color>",
                          "GameStateMachine Exit state :<color=red> " + STATE + "BootstrapState </color>",
                          "FATAL ERROR : GameBootstapper 'Enter bootstrap state'",
                          "[ZELTO] ____ INITIALIZE",
                          "[ACHIEVES] ____ SETUP",
                          "[TUTOR] ____ SETUP",
                          "[ADS] ____ SETUP",
                          "[LOAD] ____ LOADS_CENE",
                          "GameStateMachine enter state : <color=green> " + STATE + "LoadLevelState </color>",
                          "GameStateMachine Exit state :<color=red> " + STATE + "LoadLevelState </color>",
                          "GameStateMachine enter state : <color=green> " + STATE + "SplitterState </color>",
                          "GameStateMachine Exit state :<color=red> " + STATE + "SplitterState </color>",
                          "GameStateMachine enter state : <color=green> " + STATE + "BattleGameState </color>",
                          "GameStateMachine Exit state :<color=red> " + STATE + "BattleGameState </color>",
                      });
        // The acceptance must also reach the data service, not just let start-up continue.
        EXPECT_EQ(engine::Scopes::Project().Resolve<IDataService>().GetLong("GDPR_ACCEPTED"), 1);
        EXPECT_NE(engine::GameObject::Find("[Player]"), nullptr);
        EXPECT_NE(engine::GameObject::Find("[Enemy]"), nullptr);
    }
    {
        engine::Log::Capture log;
        // The first engine ended with its block, so this one reads only what was written to the
        // folder.
        engine::Engine eng(folder.Settings());
        StartGame();
        // A single step is enough here, against a full second on the first start, because there is
        // no view to wait for.
        eng.Step();
        EXPECT_EQ(engine::GameObject::Find("AcceptButton"), nullptr);
        EXPECT_TRUE(log.Contains("[ZELTO] ____ INITIALIZE")) << "start-up runs through at once";
        EXPECT_TRUE(eng.RunUntil([&] { return InBattle(eng); }, 600));
    }
}

TEST(Startup, ProjectServicesAreSingleInstancesAcrossSceneChanges) {
    DataFolder folder;
    engine::Engine eng(folder.Settings());
    StartGame();
    auto& project = engine::Scopes::Project();
    auto* dataService = &project.Resolve<IDataService>();
    auto* machine = &project.Resolve<GameStateMachine>();
    // The bootstrapper owns the machine that the container hands out, so both routes must lead to
    // the same object.
    EXPECT_EQ(machine, &project.Resolve<GameBootstrapper>().StateMachine());
    engine::SceneManager::Get().LoadScene("Main");
    engine::SceneManager::Get().LoadScene("BattleScene");
    // A scene's scope falls back to the project's for what it does not bind itself. Comparing
    // addresses shows that the scene changes made no second instance.
    EXPECT_EQ(dataService, &engine::Scopes::OfActiveScene().Resolve<IDataService>());
    EXPECT_EQ(machine, &engine::Scopes::OfActiveScene().Resolve<GameStateMachine>());
}

TEST(Startup, TheProjectInstallerBindsEveryServiceAndMakesThePersistentObjectsInOrder) {
    DataFolder folder;
    engine::Engine eng(folder.Settings());
    StartGame();
    std::vector<std::string> persistent;
    // Collects the root objects of the persistent scene in the order they were made. The list
    // below checks that order as well as the names, so a new persistent object must be added at
    // its place.
    for (auto* scene : engine::SceneManager::Get().LoadedScenes())
        if (scene->Name() == engine::SceneManager::PERSISTENT_SCENE)
            for (auto* root : scene->Roots()) persistent.push_back(root->Name());
    EXPECT_EQ(persistent, (std::vector<std::string>{"GameBootstrapper(Clone)", "LoadingCurtain(Clone)",
                                                    "AudioMixerController(Clone)", "MusicPlayer(Clone)",
                                                    "SoundPlayer(Clone)", "LocaleHelper(Clone)"}));
    auto& project = engine::Scopes::Project();
    EXPECT_NE(project.TryResolve<engine::SignalBus>(), nullptr);
    EXPECT_NE(project.TryResolve<Zelto::Base::IZeltoService>(), nullptr);
    EXPECT_NE(project.TryResolve<CounterUtility>(), nullptr);
    EXPECT_NE(project.TryResolve<IGameInfoService>(), nullptr);
    EXPECT_NE(project.TryResolve<App::Analytics::IAnalytics>(), nullptr);
    EXPECT_NE(project.TryResolve<App::Achievements::IAchievementObserver>(), nullptr);
    EXPECT_NE(project.TryResolve<App::Dialogs::BattlePass::BattlePassUtility>(), nullptr);
    // The screens below the pass reach the same one through its state's interface.
    EXPECT_EQ(project.TryResolve<App::Dialogs::BattlePass::IBattlePassState>(),
              project.TryResolve<App::Dialogs::BattlePass::BattlePassUtility>());
    // The settings are bound as const types and have to be resolved with const as well.
    EXPECT_NE(project.TryResolve<const App::Achievements::TaskSetup>(), nullptr);
    EXPECT_NE(project.TryResolve<const App::SetupsScript::BathSetup>(), nullptr);
    // The ads helper lives on the bootstrapper as a component, and the container must hand out
    // that one, not a new one.
    EXPECT_EQ(project.TryResolve<App::Ads::AdsHelper>(), project.Resolve<GameBootstrapper>().AdsHelper);
    // Dialogs and the random bath weights are bound by the battle scene, so its scope finds them.
    // The last check shows that a scene's bindings do not leak up into the project.
    engine::SceneManager::Get().LoadScene("BattleScene");
    auto& scene = engine::Scopes::OfActiveScene();
    EXPECT_NE(scene.TryResolve<Library::Dialogs::DialogsContainer>(), nullptr);
    EXPECT_NE(scene.TryResolve<const App::SetupsScript::WeightsRandomBathSettings>(), nullptr);
    EXPECT_EQ(project.TryResolve<Library::Dialogs::DialogsContainer>(), nullptr) << "dialogs are per scene";
}

TEST(Startup, ConsentReportedTwiceRunsStartUpOnce) {
    DataFolder folder;
    engine::Log::Capture log;
    engine::Engine eng(folder.Settings());
    StartGame();
    eng.RunSeconds(1);
    engine::PointerDriver(eng).Tap(*engine::GameObject::Find("AcceptButton"));
    // The tap has already raised this signal once; raising it again by hand stands for a consent
    // library that reports twice.
    Vantrel::GDPR::Logic::Service::GdprService::Instance().Accepted().Invoke();
    const auto lines = log.Lines();
    // Counts whole lines equal to the text. A second run of start-up would make it 2.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[ZELTO] ____ INITIALIZE"), 1);
}

TEST(Startup, TamperedRowsFoundAtStartAreResetAndReportedAndStartUpGoesOn) {
    DataFolder folder;
    {
        // A normal first start, so that the database has its rows and consent is stored before
        // they are changed.
        engine::Engine eng(folder.Settings());
        StartGame();
        eng.RunSeconds(1);
        engine::PointerDriver(eng).Tap(*engine::GameObject::Find("AcceptButton"));
        ASSERT_TRUE(eng.RunUntil([&] { return InBattle(eng); }, 600));
    }
    {
        // Opened only while no engine is running and closed at the end of the block, before the
        // next start reads the file.
        Library::Data::SqliteDatabase database(
            (folder.path / Library::Data::SqlManager::DEFAULT_DATABASE_FILE).string());
        // Plain SQL changes the value and leaves the rest of the row alone, so it no longer fits
        // what was stored with it. One text row and one number row cover both tables.
        database.Execute("UPDATE HashedString SET Value = 'someone-else' WHERE PrefName = 'PLAYER_ID'");
        database.Execute("UPDATE HashedLong SET Value = Value + 1 WHERE PrefName = 'Current_'");
    }
    engine::Log::Capture log;
    engine::Engine eng(folder.Settings());
    StartGame();
    // No tap is needed, since consent was stored by the first start and is not among the changed
    // rows.
    EXPECT_TRUE(eng.RunUntil([&] { return InBattle(eng); }, 600)) << "start-up goes on";
    int reported = 0;
    // Each matching entry adds 1, as the condition is a bool. The two changed rows must give
    // exactly two errors, so intact rows are not reported.
    for (const auto& entry : log.Entries())
        reported += entry.type == engine::LogType::Error && entry.text.starts_with("[DataHelper] Value for '");
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(log.Contains("[ZELTO] ____ INITIALIZE"));
    // The foreign value must be gone; which value takes its place is left open.
    EXPECT_NE(engine::Scopes::Project().Resolve<IDataService>().GetString("PLAYER_ID"), "someone-else");
}
