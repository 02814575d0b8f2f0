/*
 * Exercises scene loading, object lookup and transform parenting through a real Engine. The
 * fixture registers two scenes whose builders each create one named object, so finding "Garage" or
 * "Arena" tells which scene was built. GameObject calls are static and work on the live engine, so
 * one must exist first.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {

struct Marker : Component {
    int* destroyed = nullptr;
    void OnDestroy() override {
        // Markers added without a counter, as in the FindObjectsOfType case, leave the pointer
        // null and are destroyed uncounted.
        if (destroyed) ++*destroyed;
    }
};

struct ScenesFixture : ::testing::Test {
    Engine eng;
    void SetUp() override {
        eng.Scenes().Register("Main", 1, [](Scene&) { GameObject::Create("Garage"); });
        eng.Scenes().Register("BattleScene", 2, [](Scene&) { GameObject::Create("Arena")->SetTag("mainCanvas"); });
    }
};

} // namespace

TEST_F(ScenesFixture, AsyncLoadReplacesTheSceneOnALaterFrameAndKeepsPersistentObjects) {
    eng.Scenes().LoadScene("Main");
    auto* keeper = GameObject::Create("Keeper");
    eng.Scenes().DontDestroyOnLoad(keeper);
    int destroyed = 0;
    GameObject::Find("Garage")->AddComponent<Marker>()->destroyed = &destroyed;

    bool completed = false;
    auto op = eng.Scenes().LoadSceneAsync("BattleScene");
    op->OnCompleted([&] { completed = true; });
    // An asynchronous load needs two Steps here: after the first, "Main" is still active and the
    // operation is not done; after the second, the callback has run and the old scene's objects
    // are gone.
    eng.Step();
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(eng.Scenes().ActiveScene().Name(), "Main");
    eng.Step();
    EXPECT_TRUE(completed);
    EXPECT_EQ(eng.Scenes().ActiveScene().Name(), "BattleScene");
    EXPECT_EQ(eng.Scenes().ActiveScene().BuildIndex(), 2);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(GameObject::Find("Garage"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::FindWithTag("mainCanvas"), nullptr);
}

TEST_F(ScenesFixture, UnknownSceneIsAnError) {
    EXPECT_THROW(eng.Scenes().LoadSceneAsync("Nowhere"), std::invalid_argument);
    // Build indexes 1 and 2 are registered, so 7 matches no scene.
    EXPECT_THROW(eng.Scenes().LoadScene(7), std::invalid_argument);
    EXPECT_EQ(eng.Scenes().NameOfBuildIndex(1), "Main");
}

TEST_F(ScenesFixture, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    eng.Scenes().LoadScene("Main");
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    a->AddComponent<Marker>();
    b->AddComponent<Marker>();
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST(Transform, WorldPositionComposesParentsAndSurvivesReparenting) {
    Engine eng;
    auto* parent = GameObject::Create("P");
    parent->GetTransform().SetLocalPosition({10, 0});
    parent->GetTransform().SetLocalRotation(90);
    parent->GetTransform().SetLocalScale({2, 2, 1});
    auto* child = GameObject::Create("C", parent);
    child->GetTransform().SetLocalPosition({1, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by (10,
    // 0), giving (10, 2).
    auto p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // Unparenting keeps the world position, so the local position is rewritten from (1, 0) to (10,
    // 2).
    child->SetParent(nullptr);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 10, 1e-4);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2, 1e-4);
    auto* grandchild = GameObject::Create("G", GameObject::Create("C2", parent));
    // G sits under C2, which sits under P, so making P a child of G would close a loop.
    EXPECT_THROW(parent->SetParent(grandchild), std::invalid_argument);
}
