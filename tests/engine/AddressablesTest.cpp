/*
 * Loads settings records and templates through the loader and checks how it counts the holds on
 * each key. The fixture writes JSON files into a temporary folder and registers the record types
 * and one template; the tests then load by keys made of a kind, a slash and a name. Each
 * successful load or copy adds one to its key's count until it is given back through Release or
 * ReleaseInstance, while a failed one completes with an error and adds none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"

using namespace engine;

namespace addressables_test {

struct BathSetup {
    static constexpr const char* NAME = "BathSetup";
    int health = 0;
    static constexpr auto Fields() { return JsonFields(Field("health", &BathSetup::health)); }
};
// Records of the same fields in other files.
struct BrokenSetup : BathSetup {
    // This NAME hides the inherited one and so picks another file, while Fields stays inherited:
    // both records read the same member.
    static constexpr const char* NAME = "Broken";
};
struct MissingSetup : BathSetup {
    // No file of this name is written. Registering the type still works; the error comes when its
    // key is loaded.
    static constexpr const char* NAME = "Missing";
};

// Serves two checks: a record must not be handed out as another type of equal NAME, and a taken
// name must not be registered again.
struct OtherSetup {
    static constexpr const char* NAME = "BathSetup"; // a second type claiming the file
    static constexpr auto Fields() { return JsonFields(); }
};

struct Boom : Component {
    // Noted during Awake, so a test can tell whether the copy had been placed by then.
    Vector3 positionAtAwake{};
    void Awake() override { positionAtAwake = GetTransform().Position(); }
};

// The message of the error a task completed with.
template <class T>
std::string ErrorOf(const Task<T>& task) {
    // The task must hold an error, since rethrowing a null exception_ptr is undefined. An
    // exception outside the std::exception family passes through to the caller.
    try {
        std::rethrow_exception(task.Error());
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace addressables_test

using namespace addressables_test;

// An engine on a temporary content folder with a settings record "BathSetup" and a template "Boom".
class AddressablesTest : public testing::Test {
protected:
    // The test's name in the path gives each test of this fixture a folder of its own.
    AddressablesTest()
        : _folder(std::filesystem::temp_directory_path() /
                  ("vorrel-addressables-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name())),
          eng(ContentHere()) {
        // The same field list accepts the number here and rejects the text in the next file.
        Write("settings/BathSetup.json", R"({"health": 150})");
        Write("settings/Broken.json", R"({"health": "full"})");
        Templates::Get().Register("Boom", [](GameObject& root, const nlohmann::json&) { root.AddComponent<Boom>(); });
        loader.RegisterSettings<BathSetup>();
        loader.RegisterSettings<BrokenSetup>();
        loader.RegisterSettings<MissingSetup>();
    }
    ~AddressablesTest() override { std::filesystem::remove_all(_folder); }

    // Called from the initialiser list, before eng exists. An ofstream makes no folders, so
    // "settings" has to be there before the first Write.
    Engine::Settings ContentHere() {
        std::filesystem::create_directories(_folder / "settings");
        Engine::Settings settings;
        settings.contentFolder = _folder.string();
        return settings;
    }
    // The temporary stream closes at the end of the statement, so the file is complete when Write
    // returns.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(_folder / relative) << text; }

    // Must stay above eng: members are initialised in this order, and ContentHere reads the folder
    // to build the engine's settings.
    std::filesystem::path _folder;
    Engine eng;
    Addressables& loader = Addressables::Get();
};

TEST_F(AddressablesTest, KeysAreAKnownKindASlashAndAName) {
    struct Case {
        const char* key;
        bool valid;
    };
    // The kind ends at the first slash and the rest is the name, further slashes included.
    // Validity covers the form only: "templates/Effects/Boom" passes although no such template is
    // registered.
    const Case cases[] = {{"settings/BathSetup", true},
                          {"templates/Boom", true},
                          {"templates/Effects/Boom", true},
                          {"", false},
                          {"BathSetup", false},
                          {"settings/", false},
                          {"/BathSetup", false},
                          {"sprites/Boom", false}};
    for (const auto& c : cases) EXPECT_EQ(AssetReference(c.key).RuntimeKeyIsValid(), c.valid) << c.key;
    EXPECT_EQ(AssetReference("templates/Effects/Boom").Name(), "Effects/Boom");
}

TEST_F(AddressablesTest, ASettingsLoadIsDoneWithinTheCallAndHoldsUntilReleased) {
    auto handle = loader.LoadAssetAsync<SettingsAsset>(AssetReference("settings/BathSetup"));

    ASSERT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(handle.GetTask().IsCompleted());
    const BathSetup* record = handle.Result().As<BathSetup>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->health, 150);
    EXPECT_EQ(record, &Settings::Load<BathSetup>()) << "the record engine::Settings keeps";
    EXPECT_EQ(handle.Result().As<OtherSetup>(), nullptr);

    // A second load is a hold of its own, so the count goes from 1 to 2 and each Release takes one
    // back. Release also invalidates the handle passed to it, which is why releasing "second"
    // twice throws instead of driving the count below 0.
    auto second = loader.LoadAssetAsync<SettingsAsset>(AssetReference("settings/BathSetup"));
    EXPECT_EQ(loader.ReferenceCount("settings/BathSetup"), 2);
    loader.Release(handle);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(loader.ReferenceCount("settings/BathSetup"), 1);
    loader.Release(second);
    EXPECT_EQ(loader.ReferenceCount("settings/BathSetup"), 0);
    EXPECT_THROW(loader.Release(second), std::logic_error);
    EXPECT_EQ(record->health, 150) << "the record outlives the handles";
}

TEST_F(AddressablesTest, ACompletionCallbackOfADoneLoadRunsAtOnce) {
    auto handle = loader.LoadAssetAsync<SettingsAsset>(AssetReference("settings/BathSetup"));
    std::string seen;
    handle.OnCompleted([&](const AsyncOperationHandle<SettingsAsset>& done) { seen = done.Key(); });
    EXPECT_EQ(seen, "settings/BathSetup");
    loader.Release(handle);
}

TEST_F(AddressablesTest, FailedLoadsNameTheKeyOrTheFileAndHoldNothing) {
    struct Case {
        const char* key;
        const char* message;
    };
    // Unknown was never registered, Boom exists only as a template, "nothing" has no slash,
    // Missing has no file and Broken holds a text where a number belongs.
    const Case cases[] = {
        {"settings/Unknown", "No asset under the key 'settings/Unknown'"},
        {"settings/Boom", "No asset under the key 'settings/Boom'"},
        {"nothing", "'nothing' is not an asset key"},
        {"settings/Missing", "settings/Missing.json: no such file"},
        {"settings/Broken", "settings/Broken.json: member 'health': type must be number"},
    };
    for (const auto& c : cases) {
        auto handle = loader.LoadAssetAsync<SettingsAsset>(AssetReference(c.key));
        ASSERT_TRUE(handle.IsDone()) << c.key;
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.key;
        // The message is searched for as a part, so text around it, such as the folder of the
        // file, does not matter.
        EXPECT_NE(ErrorOf(handle.GetTask()).find(c.message), std::string::npos) << ErrorOf(handle.GetTask());
        EXPECT_EQ(loader.ReferenceCount(c.key), 0) << c.key;
        // A failed handle can still be released, although it added nothing to the count.
        loader.Release(handle);
    }
    auto templ = loader.LoadAssetAsync<TemplateAsset>(AssetReference("templates/Unknown"));
    EXPECT_EQ(ErrorOf(templ.GetTask()), "No asset under the key 'templates/Unknown'");
    EXPECT_THROW(templ.Result(), InvalidKeyException);
    loader.Release(templ);
}

TEST_F(AddressablesTest, ASettingsNameIsRegisteredOnce) {
    // The fixture's constructor has already registered BathSetup under this name.
    EXPECT_THROW(loader.RegisterSettings<OtherSetup>(), std::logic_error);
}

TEST_F(AddressablesTest, CopiesArePlacedBeforeAwakeAndHoldTheTemplateUntilReleased) {
    auto* parent = GameObject::Create("Parent");
    // The parent stands off the origin on purpose: had the copy's position been taken relative to
    // it, x would read 13 instead of 3.
    parent->GetTransform().SetPosition({10, 0, 0});
    auto load = loader.LoadAssetAsync<TemplateAsset>(AssetReference("templates/Boom"));
    EXPECT_EQ(load.Result().name, "Boom");

    auto made = loader.InstantiateAsync(AssetReference("templates/Boom"), {3, 4, 0}, 90, &parent->GetTransform());
    ASSERT_TRUE(made.IsCompleted());
    GameObject* copy = made.Result();
    EXPECT_EQ(copy->Name(), "Boom(Clone)");
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().x, 3);
    EXPECT_FLOAT_EQ(copy->GetComponent<Boom>()->positionAtAwake.y, 4);
    EXPECT_FLOAT_EQ(copy->GetTransform().Rotation(), 90);
    // One hold belongs to the load above, the other to the copy.
    EXPECT_EQ(loader.ReferenceCount("templates/Boom"), 2);

    loader.Release(load);
    EXPECT_EQ(loader.ReferenceCount("templates/Boom"), 1) << "the copy still holds it";
    EXPECT_FALSE(loader.ReleaseInstance(parent)) << "not made by the loader";
    EXPECT_TRUE(loader.ReleaseInstance(copy));
    // The copy's hold went with the first call, so the second finds nothing to give back and the
    // count stays at 0.
    EXPECT_FALSE(loader.ReleaseInstance(copy));
    EXPECT_EQ(loader.ReferenceCount("templates/Boom"), 0);
    eng.Step();
    EXPECT_EQ(GameObject::Find("Boom(Clone)"), nullptr);
}

TEST_F(AddressablesTest, ACopyOfAnUnknownTemplateFailsItsTaskAndMakesNothing) {
    // An unknown key does not throw out of the call: the returned task is already faulted and
    // carries the error.
    auto made = loader.InstantiateAsync(AssetReference("templates/Unknown"), {}, 0);
    ASSERT_TRUE(made.IsFaulted());
    EXPECT_EQ(ErrorOf(made), "No asset under the key 'templates/Unknown'");
    EXPECT_EQ(loader.ReferenceCount("templates/Unknown"), 0);
}
