/*
 * Checks how copies of templates are spawned, counted and given back, and how the particle and
 * dialog helpers build on that. A spawner holds one handle on a template while each copy adds a
 * hold of its own, and the NotifyOnDestroy on a copy tells when that copy goes. The tests read the
 * reference count of the key after each step to see who still holds what. Destruction is followed
 * by an engine step before anything is counted. The dialog test writes its own content folder,
 * since the active state of a dialog comes from template data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Templates.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/AddressableManager.h"
#include "foundation/assets/DialogHelper.h"
#include "foundation/assets/ParticleSpawner.h"
#include "startup/AddressableAssets.h"

using namespace CodeBase::Infrastructure::AssetManagement;
using engine::Addressables;
using engine::AssetReference;
using engine::GameObject;

namespace {

// Empty on purpose: finding this component on a copy proves that the registered builder ran for
// it.
struct Splash : engine::Component {};
struct SettingsDialog : engine::Component {};

// Gives the message of a failed task and an empty text for one that did not fail, so a single
// comparison covers both.
template <class T>
std::string ErrorOf(const engine::Task<T>& task) {
    if (!task.IsFaulted()) return "";
    try {
        std::rethrow_exception(task.Error());
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The folder belongs to the key but not to the registration: "templates/Splash" leads to the
// builder registered as "Splash".
const AssetReference SPLASH("templates/Splash");

class TemplatesHelperTest : public testing::Test {
protected:
    TemplatesHelperTest() {
        engine::Templates::Get().Register("Splash",
                                          [](GameObject& root, const nlohmann::json&) { root.AddComponent<Splash>(); });
        // The spawner sits on an object of its own, so a test can destroy it apart from the
        // copies.
        spawner = GameObject::Create("Spawner")->AddComponent<TemplatesHelper>();
    }

    GameObject* Spawn(TemplatesHelper& from, engine::Vector3 at = {}) {
        auto task = from.SpawnTemplate(SPLASH, Properties(at, 0, nullptr));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(task.IsCompleted()) << "no frame may pass";
        return task.Result();
    }
    int Holds() const { return Addressables::Get().ReferenceCount(SPLASH.RuntimeKey()); }
    // The counts are read after the step, when the destroyed object has gone and its holds have
    // been given back.
    void DestroyAndStep(engine::Object* object) {
        GameObject::Destroy(object);
        eng.Step();
    }

    engine::Engine eng;
    // Owned by its game object; tests that destroy the spawner do not touch this pointer
    // afterwards.
    TemplatesHelper* spawner = nullptr;
};

TEST_F(TemplatesHelperTest, ACopyIsPlacedAndReportsItsDestruction) {
    auto* parent = GameObject::Create("Parent");
    auto task = spawner->SpawnTemplate(SPLASH, Properties({2, -3, 0}, 45, &parent->GetTransform()));
    ASSERT_TRUE(task.IsCompleted());
    GameObject* copy = task.Result();
    EXPECT_NE(copy->GetComponent<Splash>(), nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, -3);
    EXPECT_FLOAT_EQ(copy->GetTransform().Rotation(), 45);
    auto* notify = copy->GetComponent<NotifyOnDestroy>();
    ASSERT_NE(notify, nullptr);
    // The copy carries the reference it was made from, which lets a listener know which template
    // lost a copy.
    EXPECT_EQ(notify->AssetReference(), SPLASH);
    EXPECT_EQ(spawner->SpawnedTemplates(SPLASH), std::vector<GameObject*>{copy});
}

// Counts go 3, 2, 0. The first destruction gives back one copy's hold; the second gives back the
// last copy's hold and the spawner's handle together. The next spawn therefore starts again with a
// handle and a copy, which is 2.
TEST_F(TemplatesHelperTest, TheTemplateIsReleasedWhenItsLastCopyGoesNotTheFirst) {
    GameObject* first = Spawn(*spawner);
    GameObject* second = Spawn(*spawner);
    EXPECT_EQ(Holds(), 3) << "one template handle and two copies";

    DestroyAndStep(first);
    EXPECT_EQ(Holds(), 2);
    EXPECT_EQ(spawner->SpawnedTemplates(SPLASH), std::vector<GameObject*>{second});
    DestroyAndStep(second);
    EXPECT_EQ(Holds(), 0);

    Spawn(*spawner);
    EXPECT_EQ(Holds(), 2) << "loaded again for the next copy";
}

// Two copies come and go, yet the count is 1: the second spawn reused the handle that the first
// left behind. With this setting the handle lives until the spawner is destroyed.
TEST_F(TemplatesHelperTest, WithoutReleaseAfterDestroyingTheTemplateStaysUntilTheSpawnerGoes) {
    spawner->SetReleaseReferenceAfterDestroying(false);
    DestroyAndStep(Spawn(*spawner));
    DestroyAndStep(Spawn(*spawner));
    EXPECT_EQ(Holds(), 1);
    DestroyAndStep(spawner->GetGameObject());
    EXPECT_EQ(Holds(), 0);
}

// The count falls from 3 to 2 when the spawner gives up its handle. The copies outlive it, so
// their destruction has to work without a spawner to report to.
TEST_F(TemplatesHelperTest, ASpawnerDestroyedFirstReleasesItsHandlesAndItsCopiesStillGiveBackTheirs) {
    GameObject* first = Spawn(*spawner);
    GameObject* second = Spawn(*spawner);
    DestroyAndStep(spawner->GetGameObject());
    EXPECT_EQ(Holds(), 2) << "the copies' own holds";
    DestroyAndStep(first);
    DestroyAndStep(second);
    EXPECT_EQ(Holds(), 0);
}

TEST_F(TemplatesHelperTest, ACopyUnderTheSpawnerGoesWithIt) {
    // The spawner's own transform is the parent, so one destruction takes both the handle and the
    // copy's hold, in the same step.
    auto task = spawner->SpawnTemplate(SPLASH, Properties({}, 0, &spawner->GetTransform()));
    ASSERT_TRUE(task.IsCompleted());
    DestroyAndStep(spawner->GetGameObject());
    EXPECT_EQ(Holds(), 0);
    // A copy is named after its template with "(Clone)" added, which is the name to search for.
    EXPECT_EQ(GameObject::Find("Splash(Clone)"), nullptr);
}

TEST_F(TemplatesHelperTest, BadReferencesFailTheSpawnAndMakeNothing) {
    struct Case {
        const char* key;
        const char* error;
    };
    const Case cases[] = {
        {"Splash", "Invalid KeySplash"},
        {"templates/Nope", "No asset under the key 'templates/Nope'"},
    };
    for (const auto& c : cases) {
        auto task = spawner->SpawnTemplate(AssetReference(c.key), Properties({}, 0, nullptr));
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(ErrorOf(task), c.error);
    }
    // A spawned copy carries a NotifyOnDestroy, so finding none in the scene shows that no
    // half-made copy was left behind.
    EXPECT_EQ(GameObject::FindObjectsOfType<NotifyOnDestroy>().size(), 0u);
}

TEST_F(TemplatesHelperTest, ATemplateFreedWhileItLoadsFailsTheSpawn) {
    // The loaded handler runs after the template has arrived and before the copy is made, so
    // freeing it here takes the template away in between. The spawn must notice this and fail, not
    // copy a released template.
    spawner->AddAddressableAssetLoadedHandler([this](const std::string&) { spawner->Free(SPLASH); });
    auto task = spawner->SpawnTemplate(SPLASH, Properties({}, 0, nullptr));
    EXPECT_EQ(ErrorOf(task), "[PrefabsHelper] AsyncOperationHandler has not loaded a reference");
    EXPECT_EQ(Holds(), 0);
    EXPECT_EQ(GameObject::Find("Splash(Clone)"), nullptr);
}

TEST_F(TemplatesHelperTest, AParticleKindWithoutARowFailsAndSpawnsNothing) {
    // Created bare, without rows, so any kind asked of it is unknown. The failure arrives in the
    // task, as with a bad reference.
    auto* particles = GameObject::Create("Particles")->AddComponent<ParticleSpawner>();
    auto task = particles->GetParticle(ParticleType::CARTOON_BOOM, Properties({}, 0, nullptr));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(ErrorOf(task), "ParticleSpawner has no particle of the kind 'CARTOON_BOOM'");
    EXPECT_EQ(GameObject::FindObjectsOfType<NotifyOnDestroy>().size(), 0u);
}

TEST_F(TemplatesHelperTest, TheManagersParticleSpawnerMakesTheBoom) {
    RegisterAddressableAssets();
    // Instance() finds this placed manager; one it made itself would have no particle rows.
    engine::Templates::Get().Instantiate(ADDRESSABLE_MANAGER_TEMPLATE);
    auto task = AddressableManager::Instance().GetParticleSpawner().GetParticle(ParticleType::CARTOON_BOOM,
                                                                                Properties({1, 2, 0}, 0, nullptr));
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_FALSE(task.IsFaulted()) << ErrorOf(task);
    EXPECT_EQ(task.Result()->Name(), "CartoonBoom(Clone)");
    EXPECT_FALSE(AddressableManager::Instance().AnyLoading());
}

// Dialog templates are saved inactive (their data says "active": false).
TEST(DialogHelper, ADialogComesActiveAtTheOriginOfItsParentRectangle) {
    // The folder name takes in the seed of the test run.
    const auto content = std::filesystem::temp_directory_path() /
                         ("vorrel-dialogs-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(content / "templates");
    std::ofstream(content / "templates" / "SettingsDialog.json") << R"({"active": false})";
    engine::Engine::Settings settings;
    // Has to be set before the engine is built, as the engine takes its settings in the
    // constructor.
    settings.contentFolder = content.string();
    {
        // The engine lives in an inner block so that it is gone before its content folder is
        // removed.
        engine::Engine eng(settings);
        engine::Templates::Get().Register(
            "SettingsDialog", [](GameObject& root, const nlohmann::json&) { root.AddComponent<SettingsDialog>(); });
        auto* canvas = engine::RectTransform::Create("Canvas");
        // Moved off the origin so that world zero and local zero differ. A dialog at world x 0
        // under a parent at 540 has local x 0 - 540 = -540.
        canvas->GetTransform().SetPosition({540, 960, 0});
        auto* dialogs = GameObject::Create("Dialogs")->AddComponent<DialogHelper>();
        dialogs->ParentRectTransform = canvas->GetComponent<engine::RectTransform>();
        dialogs->SetDialogs({DialogAddressable(AssetReference("templates/SettingsDialog"), DialogType::SETTINGS)});

        auto plain = dialogs->GetDialog(DialogType::SETTINGS);
        ASSERT_TRUE(plain.IsCompleted());
        EXPECT_FALSE(plain.Result()->ActiveSelf()) << "only the typed request activates";

        // Naming the component type makes the request look it up on the copy and also switch the
        // object on.
        auto task = dialogs->GetDialog<SettingsDialog>(DialogType::SETTINGS);
        ASSERT_TRUE(task.IsCompleted());
        SettingsDialog* dialog = task.Result();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(dialog->GetGameObject()->Parent(), canvas);
        EXPECT_FLOAT_EQ(dialog->GetTransform().LocalPosition().x, -540) << "world position zero";

        auto missing = dialogs->GetDialog(DialogType::CHESTS);
        EXPECT_EQ(ErrorOf(missing), "DialogHelper has no dialog of the kind 'CHESTS'");
    }
    std::filesystem::remove_all(content);
}

TEST(NotifyOnDestroy, TellsItsListenersTheReferenceAndItself) {
    engine::Engine eng;
    auto* object = GameObject::Create("Copy");
    auto* notify = object->AddComponent<NotifyOnDestroy>();
    notify->SetAssetReference(SPLASH);
    std::string heard;
    NotifyOnDestroy* from = nullptr;
    // The listener keeps the text of the reference and the bare address. The address is later
    // compared but not followed, since the component is destroyed by then.
    notify->Destroyed().AddListener([&](const AssetReference& reference, NotifyOnDestroy& self) {
        heard = reference.ToString();
        from = &self;
    });
    GameObject::Create("Quiet")->AddComponent<NotifyOnDestroy>(); // no listener: nothing to tell
    GameObject::Destroy(object);
    GameObject::Destroy(GameObject::Find("Quiet"));
    eng.Step();
    EXPECT_EQ(heard, "templates/Splash");
    EXPECT_EQ(from, notify);
}

} // namespace
