/*
 * Checks how containers follow the scenes: one project scope for the whole run, and below it a
 * scope per scene that ends with that scene. Setup callbacks bind the services and create the
 * objects when a scene is loaded. Counted tallies the living service instances and Panel writes
 * its calls to g_log, so the tests can read both lifetimes and order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"

using namespace engine;
using testing::ElementsAre;

namespace scopes_test {

std::vector<std::string> g_log;

// KIND only makes the instantiations distinct types. Each has a live count of its own and can be
// bound separately.
template <int KIND>
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() { --live; }
};
using SceneService = Counted<0>;
using ProjectService = Counted<1>;

struct Dialogs : Component {};

// Logs its calls under the name of its object.
struct Panel : Component, Injectable<Panel> {
    ProjectService* project = nullptr;
    Dialogs* dialogs = nullptr;
    void Construct(ProjectService& p, Dialogs& d) {
        project = &p;
        dialogs = &d;
        Log("Construct");
    }
    void Awake() override { Log("Awake"); }
    void Start() override { Log("Start"); }
    // The live count tells whether the scene's scope still held its service when this object went.
    void OnDestroy() override { Log(SceneService::live ? "OnDestroy, scene scope alive" : "OnDestroy"); }
    void Log(const std::string& what) { g_log.push_back(Owner().Name() + "." + what); }
};

} // namespace scopes_test

using namespace scopes_test;

class ContainerScopesTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // The member eng already exists when SetUp runs, so there is a project scope to bind to.
        Scopes::Project().BindSingle<ProjectService>();
    }
    Engine eng;
};

TEST_F(ContainerScopesTest, SceneScopeEndsWithItsSceneWhileProjectSinglesSurvive) {
    auto bindSceneService = [](Scene& scene) { Scopes::OfScene(scene).BindSingle<SceneService>(); };
    eng.Scenes().Register("Main", 0, bindSceneService);
    eng.Scenes().Register("BattleScene", 1, bindSceneService);
    const int record = 5;

    eng.Scenes().LoadScene("Main");
    DiContainer& main = Scopes::OfActiveScene();
    EXPECT_EQ(main.Parent(), &Scopes::Project());
    // Bound in this scene's scope alone, as a probe: the next scene must not find it, neither in
    // its own scope nor in the project's.
    main.BindInstance(record);
    // Singles are made on first request. Without this call no instance would exist, and the later
    // count of 0 would prove nothing.
    main.Resolve<SceneService>();
    ProjectService* project = &main.Resolve<ProjectService>();
    EXPECT_EQ(SceneService::live, 1);

    // The reference main is not used past this load, since its scope ends with the scene.
    auto load = eng.Scenes().LoadSceneAsync("BattleScene");
    ASSERT_TRUE(eng.RunUntil([&] { return load->IsDone(); }, 3));
    EXPECT_EQ(SceneService::live, 0) << "the scene's instances end with it";
    DiContainer& battle = Scopes::OfActiveScene();
    EXPECT_EQ(battle.TryResolve<const int>(), nullptr) << "the last scene's bindings are gone";
    EXPECT_EQ(&battle.Resolve<ProjectService>(), project) << "one project instance across scene changes";
    battle.Resolve<SceneService>();
    EXPECT_EQ(SceneService::live, 1) << "the new scene has its own";
    EXPECT_EQ(ProjectService::live, 1);
}

TEST_F(ContainerScopesTest, LoadedSceneIsInjectedInCreationOrderOnceAndItsScopeOutlivesItsObjects) {
    Templates::Get().Register("Panel", [](GameObject& root, const nlohmann::json&) { root.AddComponent<Panel>(); });
    eng.Scenes().Register("Main", 0, [](Scene& scene) {
        auto* first = GameObject::Create("first");
        first->AddComponent<Panel>();
        auto* canvas = GameObject::Create("Canvas");
        DiContainer& scope = Scopes::OfScene(scene);
        // Has to come before the Instantiate below, because Panel's Construct asks for Dialogs at
        // that moment.
        scope.BindInstance(*canvas->AddComponent<Dialogs>());
        scope.BindSingle<SceneService>();
        scope.Instantiate("Panel", canvas); // injected now, not again when the scene is
        GameObject::Create("child", first)->AddComponent<Panel>();
    });
    eng.Scenes().Register("Empty", 1, [](Scene&) {});

    eng.Scenes().LoadScene("Main");
    // A panel added with AddComponent awakes at once, before the scene's bindings are complete,
    // and is constructed after the whole callback has run. Only the one made by Instantiate gets
    // its Construct before its Awake.
    EXPECT_THAT(g_log, ElementsAre("first.Awake", "Panel(Clone).Construct", "Panel(Clone).Awake", "child.Awake",
                                   "first.Construct", "child.Construct"));
    auto* panel = GameObject::Find("first")->GetComponent<Panel>();
    EXPECT_EQ(panel->dialogs, GameObject::Find("Canvas")->GetComponent<Dialogs>());
    EXPECT_EQ(panel->project, &Scopes::Project().Resolve<ProjectService>());

    g_log.clear();
    eng.Step();
    EXPECT_THAT(g_log, ElementsAre("first.Start", "Panel(Clone).Start", "child.Start"));

    // Makes the service, so that OnDestroy has something to find alive.
    Scopes::OfActiveScene().Resolve<SceneService>();
    g_log.clear();
    eng.Scenes().LoadScene("Empty");
    // Objects go along the hierarchy, not in creation order: the child follows its parent "first",
    // ahead of the older panel under Canvas.
    EXPECT_THAT(g_log, ElementsAre("first.OnDestroy, scene scope alive", "child.OnDestroy, scene scope alive",
                                   "Panel(Clone).OnDestroy, scene scope alive"));
    EXPECT_EQ(SceneService::live, 0);
}

TEST_F(ContainerScopesTest, PersistentSceneBelongsToTheProjectScopeAndUnloadedScenesHaveNone) {
    eng.Scenes().Register("Main", 0, [](Scene&) {});
    Scene& first = eng.Scenes().ActiveScene();
    auto* keeper = GameObject::Create("Keeper");
    eng.Scenes().DontDestroyOnLoad(keeper);
    EXPECT_EQ(&Scopes::OfScene(*keeper->GetScene()), &Scopes::Project());
    EXPECT_NE(&Scopes::OfScene(first), &Scopes::Project());
    eng.Scenes().LoadScene("Main");
    EXPECT_NE(&Scopes::OfActiveScene(), &Scopes::Project());
    // This scene was made by hand and not by the engine, so asking for its scope throws. The
    // temporary pointer keeps it alive until the statement ends.
    EXPECT_THROW(Scopes::OfScene(*std::make_unique<Scene>("Elsewhere", 3)), std::logic_error);
}
