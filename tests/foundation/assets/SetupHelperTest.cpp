/*
 * Checks, through a running engine and the manager built from its template, how setting records
 * are requested, shared, freed and reported as failed. The fixture registers the assets,
 * instantiates the manager, and each test then asks its SetupHelper for records by SetupType. The
 * reference counts kept by Addressables show from outside how many records are held, so a test can
 * tell a fresh load from a shared one. A request answers with a task that is complete when the
 * call returns, and failures travel inside that task. The last test builds its own engine, because
 * it needs a start without a placed manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/NameGenerator.h"
#include "core/BattleSetup.h"
#include "core/ChestSetup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "foundation/assets/AddressableManager.h"
#include "garage/BathSetup.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/WeaponSetup.h"
#include "progression/TaskSetup.h"
#include "startup/AddressableAssets.h"

using namespace CodeBase::Infrastructure::AssetManagement;
using App::SetupsScript::WeaponSetup;
using engine::Addressables;

namespace {

// Rethrowing is how the message is got out of the stored exception. A task that succeeded gives an
// empty text, so comparing with an expected message also proves that the task failed.
template <class T>
std::string ErrorOf(const engine::Task<T>& task) {
    if (!task.IsFaulted()) return "";
    try {
        std::rethrow_exception(task.Error());
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The game's content: the manager made from its template, with the editor's rows.
class SetupHelperTest : public testing::Test {
protected:
    // The assets are registered before Instantiate, which looks the template up by name. "Main" is
    // an empty scene that gives the scene-change tests somewhere to go.
    SetupHelperTest() {
        RegisterAddressableAssets();
        eng.Scenes().Register("Main", 1, [](engine::Scene&) {});
        manager =
            engine::Templates::Get().Instantiate(ADDRESSABLE_MANAGER_TEMPLATE)->GetComponent<AddressableManager>();
    }

    // Takes the bare record name and adds the folder: "BathSetup" is counted under
    // "settings/BathSetup".
    int Holds(const std::string& name) const { return Addressables::Get().ReferenceCount("settings/" + name); }
    int AllHolds() const {
        int holds = 0;
        for (const char* name : {"BathSetup", "WeaponSetup", "ChestSetup", "NameGenerator", "BattleSetup", "TaskSetup"})
            holds += Holds(name);
        return holds;
    }

    // Members are initialised before the constructor body runs, so the engine exists when the
    // assets and the scene are registered with it.
    engine::Engine eng;
    // Not owned here. The pointer belongs to a game object of the scene and must not be used after
    // a scene load unless that object was kept.
    AddressableManager* manager = nullptr;
    SetupHelper& setups() { return manager->GetSetupHelper(); }
};

TEST_F(SetupHelperTest, EveryKindWithARowLoadsItsRecordWithinTheCall) {
    struct Case {
        SetupType type;
        // A reference, because type_info cannot be copied; the objects typeid yields live as long
        // as the program.
        const std::type_info& record;
    };
    const Case cases[] = {
        {SetupType::BathSetup, typeid(App::SetupsScript::BathSetup)},
        {SetupType::WeaponSetup, typeid(WeaponSetup)},
        {SetupType::ChestSetup, typeid(App::Chests::ChestSetup)},
        {SetupType::NameGenerator, typeid(App::SetupsScript::NameGenerator)},
        {SetupType::BattleSetup, typeid(App::SetupsScript::BattleSetup)},
        {SetupType::TaskSetup, typeid(App::Achievements::TaskSetup)},
    };
    for (const auto& c : cases) {
        auto task = setups().GetSetup(c.type);
        ASSERT_TRUE(task.IsCompleted()) << engine::EnumName(c.type) << ": no frame may pass";
        ASSERT_FALSE(task.IsFaulted()) << ErrorOf(task);
        EXPECT_EQ(task.Result().Name(), engine::EnumName(c.type));
        EXPECT_EQ(task.Result().Type(), c.record) << engine::EnumName(c.type);
    }
    // The typed request hands out the same object that Settings::Load gives, not a copy, so the
    // addresses are compared.
    EXPECT_EQ(setups().GetSetup<App::Chests::ChestSetup>(SetupType::ChestSetup).Result(),
              &engine::Settings::Load<App::Chests::ChestSetup>());
    // ChestSetup was asked for twice, yet the sum is 6 for six kinds: a repeated request adds no
    // hold.
    EXPECT_EQ(AllHolds(), 6);
}

TEST_F(SetupHelperTest, TwoRequestsInOneFrameShareOneLoadAndOneRecord) {
    std::vector<std::string> loaded;
    // Added before the first request, so it would hear a second load if there were one.
    setups().AddAddressableAssetLoadedHandler([&](const std::string& id) { loaded.push_back(id); });
    auto first = setups().GetSetup<WeaponSetup>(SetupType::WeaponSetup);
    auto second = setups().GetSetup<WeaponSetup>(SetupType::WeaponSetup);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(first.Result(), &engine::Settings::Load<WeaponSetup>());
    EXPECT_EQ(Holds("WeaponSetup"), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"settings/WeaponSetup"});
    EXPECT_FALSE(manager->AnyLoading());
}

TEST_F(SetupHelperTest, ABlockingReadOfTheWeaponRecordGivesTheCardsManaCost) {
    // The way a widget or the battle reads a loaded record: at once, on the main thread.
    const WeaponSetup* weapons = setups().GetSetup<WeaponSetup>(SetupType::WeaponSetup).Result();
    ASSERT_NE(weapons, nullptr);
    App::SetupsScript::CardCharactaristicsUtils utils;
    // The helper is handed a level and a type but no record, so it has to reach the loaded weapon
    // settings by itself.
    for (const auto& row : weapons->GetList()) EXPECT_EQ(utils.GetManaCostByLevel(3, row.Type), row.Mana);
}

// A record of another type is not a failure: the task completes with null. A caller of the typed
// request therefore has to check for null as well as for a fault.
TEST_F(SetupHelperTest, AskingForAnotherRecordTypeGivesNoRecord) {
    auto task = setups().GetSetup<App::SetupsScript::BathSetup>(SetupType::WeaponSetup);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
}

TEST_F(SetupHelperTest, ASceneLoadFreesEveryRecordAndTheNextRequestLoadsAgain) {
    // Keeps the manager across the scene change. Without it the manager would go with the old
    // scene and the later calls through it would use a dead pointer.
    engine::SceneManager::Get().DontDestroyOnLoad(manager->GetGameObject());
    setups().GetSetup(SetupType::BathSetup);
    setups().GetSetup(SetupType::WeaponSetup);
    ASSERT_EQ(AllHolds(), 2);
    // Attached after the first two loads, so the list holds just what is loaded after the scene
    // change.
    std::vector<std::string> loaded;
    setups().AddAddressableAssetLoadedHandler([&](const std::string& id) { loaded.push_back(id); });

    eng.Scenes().LoadSceneAsync("Main");
    // The asynchronous scene load needs frames to finish; the records are counted after two.
    eng.RunFrames(2);
    EXPECT_EQ(AllHolds(), 0);
    EXPECT_FALSE(manager->AnyLoading());

    auto again = setups().GetSetup<App::SetupsScript::BathSetup>(SetupType::BathSetup);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_NE(again.Result(), nullptr);
    EXPECT_EQ(Holds("BathSetup"), 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"settings/BathSetup"}) << "loaded again, not from a cache";
}

// Here the manager is not kept, so it dies with its scene. After the load only the counts in
// Addressables are read, not the manager.
TEST_F(SetupHelperTest, AManagerThatGoesWithItsSceneFreesItsRecordsToo) {
    setups().GetSetup(SetupType::WeaponSetup);
    ASSERT_EQ(Holds("WeaponSetup"), 1);
    eng.Scenes().LoadScene("Main");
    EXPECT_EQ(AllHolds(), 0);
}

TEST_F(SetupHelperTest, FreeSetupFreesThatKindOnly) {
    setups().GetSetup(SetupType::BathSetup);
    setups().GetSetup(SetupType::WeaponSetup);
    setups().FreeSetup(SetupType::BathSetup);
    setups().FreeSetup(SetupType::BathSetup); // nothing cached: nothing happens
    EXPECT_EQ(Holds("BathSetup"), 0);
    EXPECT_EQ(Holds("WeaponSetup"), 1);
}

// The two calls fail differently: GetSetup stores the error in its task, while FreeSetup has no
// task to carry it and throws to the caller.
TEST_F(SetupHelperTest, AKindWithoutARowFailsTheRequestAndFreeSetupThrowsAtOnce) {
    auto task = setups().GetSetup(SetupType::BossBathSetup);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(ErrorOf(task), "SetupHelper has no row of the kind 'BossBathSetup'");
    EXPECT_THROW(setups().FreeSetup(SetupType::BossBathSetup), std::out_of_range);
}

// A key without its folder, such as "WeaponSetup", is refused as invalid with the key appended to
// the message; a well-formed key that leads nowhere, such as "settings/Nope", gets the other
// message.
TEST_F(SetupHelperTest, BadKeysFailTheRequestNamingTheKey) {
    struct Case {
        const char* key;
        const char* error;
    };
    const Case cases[] = {
        {"", "Invalid Key"},
        {"WeaponSetup", "Invalid KeyWeaponSetup"},
        {"settings/Nope", "No asset under the key 'settings/Nope'"},
    };
    for (const auto& c : cases) {
        // Replaces the rows from the template, so the weapon kind now leads to the key under test.
        setups().SetSetups(
            {CodeBase::Infrastructure::AssetManagement::Setup(engine::AssetReference(c.key), SetupType::WeaponSetup)});
        auto task = setups().GetSetup<WeaponSetup>(SetupType::WeaponSetup);
        ASSERT_TRUE(task.IsCompleted()) << c.key;
        EXPECT_EQ(ErrorOf(task), c.error);
        // The next pass asks for the same kind under another key, so this one is freed first.
        // Freeing after a failed load must not throw.
        setups().FreeSetup(SetupType::WeaponSetup);
    }
}

// The bath load is heard and the weapon load, made after the removal, is not: the count stays at
// 1.
TEST_F(SetupHelperTest, ARemovedLoadedHandlerHearsNothing) {
    int heard = 0;
    const int handle = setups().AddAddressableAssetLoadedHandler([&](const std::string&) { ++heard; });
    setups().GetSetup(SetupType::BathSetup);
    setups().RemoveAddressableAssetLoadedHandler(handle);
    setups().GetSetup(SetupType::WeaponSetup);
    EXPECT_EQ(heard, 1);
}

TEST(AddressableManagerSingleton, FindsThePlacedManagerOrMakesOneWithEmptyLoaders) {
    engine::Engine eng;
    RegisterAddressableAssets();
    // Nothing is placed yet, so this call makes the manager, and the next one must return the same
    // object. A manager made this way has no rows, so its requests fail.
    AddressableManager& made = AddressableManager::Instance();
    EXPECT_EQ(made.GetGameObject()->Name(), "[SINGLETON] CodeBase.Infrastructure.AssetManagement.AddressableManager");
    EXPECT_EQ(&AddressableManager::Instance(), &made);
    EXPECT_TRUE(made.GetSetupHelper().Setups().empty());
    EXPECT_EQ(made.GetParticleSpawner().GetGameObject(), made.GetGameObject());
    EXPECT_TRUE(made.GetSetupHelper().GetSetup(SetupType::WeaponSetup).IsFaulted());

    engine::GameObject::Destroy(made.GetGameObject());
    // Lets the destroyed manager go before the placed one appears, so that Instance() has just one
    // to find.
    eng.Step();
    auto* placed = engine::Templates::Get().Instantiate(ADDRESSABLE_MANAGER_TEMPLATE);
    EXPECT_EQ(AddressableManager::Instance().GetGameObject(), placed);
    EXPECT_EQ(AddressableManager::Instance().GetSetupHelper().Setups().size(), 6u);
}

} // namespace
