/*
 * Builds objects from named templates and checks the copies, both straight from the registry and
 * through the dependency containers of a scene and of the project. A template here is a builder
 * function that fills a new root object, helped by an optional JSON file in the content folder.
 * Each test registers its builders, makes copies and then looks at names, parents, field values,
 * injected references and the order of the lifecycle calls. The failing cases also check the exact
 * error text, and that no half-built object is left after the next frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"

using namespace engine;
using testing::ElementsAre;

namespace template_test {

// Shared by all parts as one list, so it shows the order of calls across different objects. The
// fixture empties it before each test.
std::vector<std::string> g_log;

struct SignalHub {};
struct IView {
    virtual ~IView() = default;
};

// Logs its Construct and Awake under its own name.
template <char NAME>
struct Part : Component, Injectable<Part<NAME>> {
    SignalHub* hub = nullptr;
    void Construct(SignalHub& h) {
        hub = &h;
        g_log.push_back(std::string(1, NAME) + ".Construct");
    }
    void Awake() override { g_log.push_back(std::string(1, NAME) + ".Awake"); }
};
// IView is the second base and knows nothing of components, so getting from an IView back to the
// component takes a dynamic_cast.
struct View : Part<'V'>, IView {};
struct HubUser : Component, Injectable<HubUser> {
    void Construct(SignalHub&) {}
};

struct Curtain : Component {
    float fadeTime = 1;
    bool awoken = false;
    void Awake() override { awoken = true; }
};

} // namespace template_test

using namespace template_test;

// An engine whose content folder is a fresh temporary one.
class TemplateTest : public testing::Test {
protected:
    TemplateTest()
        : _folder(std::filesystem::temp_directory_path() /
                  ("vorrel-templates-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name())),
          eng(MakeSettings()) {
        g_log.clear();
        // Register throws on a name that is taken, yet this runs for every test, so the registry
        // has to start empty with each new engine. The engine member is already built when this
        // body runs.
        Templates::Get().Register("LoadingCurtain", [](GameObject& root, const nlohmann::json& data) {
            auto* curtain = root.AddComponent<Curtain>();
            ReadOptionalField(data, "fadeTime", curtain->fadeTime);
        });
    }
    ~TemplateTest() override { std::filesystem::remove_all(_folder); }

    Engine::Settings MakeSettings() {
        // Creates the templates subfolder along with its parents, since an ofstream makes no
        // folders and WriteData would otherwise write nothing.
        std::filesystem::create_directories(_folder / "templates");
        Engine::Settings settings;
        settings.contentFolder = _folder.string();
        return settings;
    }
    void WriteData(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test asks for a copy.
        std::ofstream(_folder / "templates" / (name + ".json")) << text;
    }

    // Must stay above the engine: members are built in order of declaration, and MakeSettings
    // reads this path while the engine is being constructed.
    std::filesystem::path _folder;
    Engine eng;
};

TEST_F(TemplateTest, CopyIsNamedAfterItsTemplateAndPlacedUnderTheParent) {
    auto* canvas = GameObject::Create("Canvas");
    auto* loose = Templates::Get().Instantiate("LoadingCurtain");
    auto* placed = Templates::Get().Instantiate("LoadingCurtain", canvas);
    EXPECT_EQ(loose->Name(), "LoadingCurtain(Clone)");
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(placed->Path(), "Canvas/LoadingCurtain(Clone)");
    EXPECT_TRUE(placed->ActiveSelf());
    // No frame has been stepped, so Awake has run inside Instantiate itself.
    EXPECT_TRUE(placed->GetComponent<Curtain>()->awoken);
    EXPECT_EQ(placed->GetComponent<Curtain>()->fadeTime, 1) << "no data file: the builder's defaults";
}

TEST_F(TemplateTest, BuilderReceivesTheTemplatesDataFile) {
    // The builder reads only "fadeTime"; "active" is applied by the template code around it. An
    // inactive copy gets its fields but no Awake.
    WriteData("LoadingCurtain", R"({"fadeTime": 0.25, "active": false})");
    auto* copy = Templates::Get().Instantiate("LoadingCurtain");
    EXPECT_EQ(copy->GetComponent<Curtain>()->fadeTime, 0.25f);
    EXPECT_FALSE(copy->ActiveSelf()) << "the data says the copy starts inactive";
    EXPECT_FALSE(copy->GetComponent<Curtain>()->awoken);
}

TEST_F(TemplateTest, UnknownTemplateAndBadDataAreErrorsNamingThemAndLeaveNoCopy) {
    try {
        Templates::Get().Instantiate("Nothing");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Template 'Nothing' is not registered");
    }

    WriteData("LoadingCurtain", R"({"fadeTime": "slow"})");
    const std::string path = Templates::PathOf("LoadingCurtain");
    try {
        Templates::Get().Instantiate("LoadingCurtain");
        ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
        EXPECT_EQ(e.what(), path + ": member 'fadeTime': type must be number, but is string");
    }
    // The search comes after a whole frame, so the half-built copy need not be gone at the moment
    // of the throw.
    eng.Step();
    EXPECT_EQ(GameObject::FindObjectOfType<Curtain>(true), nullptr) << "the half-built copy is destroyed";

    EXPECT_THROW(Templates::Get().Register("LoadingCurtain", [](GameObject&, const nlohmann::json&) {}),
                 std::logic_error);
}

TEST_F(TemplateTest, RegisteringOnceKeepsTheFirstBuilder) {
    int first = 0, second = 0;
    // RegisterOnce ignores a taken name where Register throws, so several callers can offer the
    // same template.
    Templates::Get().RegisterOnce("Panel", [&](GameObject&, const nlohmann::json&) { ++first; });
    Templates::Get().RegisterOnce("Panel", [&](GameObject&, const nlohmann::json&) { ++second; });
    Templates::Get().Instantiate("Panel");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(TemplateTest, ContainerInjectsEveryComponentInCreationOrderBeforeAnyAwakes) {
    Templates::Get().Register("Panel", [](GameObject& root, const nlohmann::json&) {
        // B is added between A and C but sits on a child, which tells the two orders apart:
        // Construct follows creation (A, B, C), while Awake finishes the root's components before
        // the child's (A, C, B).
        root.AddComponent<Part<'A'>>();
        GameObject::Create("Child", &root)->AddComponent<Part<'B'>>();
        root.AddComponent<Part<'C'>>();
    });
    DiContainer& scope = Scopes::OfActiveScene();
    SignalHub& hub = scope.BindSingleNow<SignalHub>();
    auto* copy = scope.Instantiate("Panel");
    EXPECT_THAT(g_log, ElementsAre("A.Construct", "B.Construct", "C.Construct", "A.Awake", "C.Awake", "B.Awake"));
    EXPECT_EQ(copy->FindChild("Child")->GetComponent<Part<'B'>>()->hub, &hub);
}

TEST_F(TemplateTest, TemplateBindingMakesItsCopyOnFirstRequestAndHandsOutItsComponent) {
    Templates::Get().Register("Hud", [](GameObject& root, const nlohmann::json&) {
        GameObject::Create("Screen", &root)->AddComponent<View>();
    });
    DiContainer& scope = Scopes::OfActiveScene();
    scope.BindSingle<SignalHub>();
    // The binding only notes the template; the copy appears with the first Resolve, and later
    // requests get the same component. It is found although it sits on a child of the copy and not
    // on its root.
    scope.BindTemplate<IView, View>("Hud");
    EXPECT_EQ(GameObject::Find("Hud(Clone)"), nullptr);
    IView& view = scope.Resolve<IView>();
    EXPECT_EQ(&scope.Resolve<IView>(), &view);
    auto* screen = GameObject::Find("Hud(Clone)/Screen");
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dynamic_cast<View*>(&view), screen->GetComponent<View>());

    try {
        scope.Instantiate<View>("LoadingCurtain");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Template 'LoadingCurtain' has no 'template_test::View' component");
    }
}

TEST_F(TemplateTest, ProjectScopeCopiesSurviveSceneChangesAndSceneScopeCopiesDoNot) {
    eng.Scenes().Register("Main", 0, [](Scene&) {});
    eng.Scenes().Register("BattleScene", 1, [](Scene&) {});
    eng.Scenes().LoadScene("Main");
    // A Ref can be tested after its object is destroyed, where a plain pointer would dangle.
    Ref<GameObject> persistent(Scopes::Project().Instantiate("LoadingCurtain"));
    Ref<GameObject> local(Scopes::OfActiveScene().Instantiate("LoadingCurtain"));
    eng.Scenes().LoadScene("BattleScene");
    eng.Step();
    EXPECT_TRUE(persistent);
    EXPECT_EQ(persistent->GetScene()->Name(), SceneManager::PERSISTENT_SCENE);
    EXPECT_FALSE(local);
}

TEST_F(TemplateTest, MissingDependencyNamesTheComponentAndObjectAndLeavesNoCopy) {
    Templates::Get().Register("Panel", [](GameObject& root, const nlohmann::json&) {
        GameObject::Create("Child", &root)->AddComponent<HubUser>();
    });
    try {
        // The hub is deliberately left unbound. The message names the missing type, the component
        // that asked for it and the path of its object inside the copy.
        Scopes::OfActiveScene().Instantiate("Panel");
        ADD_FAILURE() << "no error";
    } catch (const ResolutionError& e) {
        EXPECT_STREQ(e.what(), "Nothing is bound to 'template_test::SignalHub', needed by 'template_test::HubUser', "
                               "on 'Panel(Clone)/Child'");
    }
    eng.Step();
    EXPECT_EQ(GameObject::FindObjectOfType<HubUser>(true), nullptr);
}
