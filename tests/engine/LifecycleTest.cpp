#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {

struct Recorder : Component {
    std::vector<std::string>* calls = nullptr;
    std::string id;
    void Record(const std::string& what) {
        if (calls) calls->push_back(id + "." + what);
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};

Recorder* Add(GameObject* o, std::vector<std::string>& calls, std::string id) {
    auto* r = o->AddComponent<Recorder>();
    r->calls = &calls;
    r->id = std::move(id);
    return r;
}

} // namespace

TEST(Lifecycle, CallsComeInCreationOrderAndDestructionIsDeferred) {
    std::vector<std::string> calls; // outlives the engine, whose teardown still records
    Engine eng;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    Add(a, calls, "a");
    Add(b, calls, "b");
    // Awake and OnEnable run inside AddComponent (before the fields are set), so clear them.
    calls.clear();
    eng.Step(); // 1/60 s: no fixed step yet (0.02 s)
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    calls.clear();
    eng.Step(); // 2/60 s = 0.033 s: one fixed step
    EXPECT_EQ(calls.front(), "a.FixedUpdate");
    EXPECT_EQ(calls[1], "b.FixedUpdate");

    Ref<GameObject> ref(a);
    GameObject::Destroy(a);
    EXPECT_TRUE(ref);
    calls.clear();
    eng.Step();
    EXPECT_FALSE(ref);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "a.Update"), calls.end()) << "destroy waits for frame end";
    EXPECT_EQ(calls[calls.size() - 2], "a.OnDisable");
    EXPECT_EQ(calls.back(), "a.OnDestroy");
}

TEST(Lifecycle, InactiveObjectAwakesOnActivationAndChildrenFollowParent) {
    std::vector<std::string> calls; // outlives the engine, whose teardown still records
    Engine eng;
    auto* parent = GameObject::Create("P");
    parent->SetActive(false);
    auto* child = GameObject::Create("C", parent);
    Add(child, calls, "c");
    EXPECT_TRUE(calls.empty());
    eng.Step();
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(calls.back(), "c.OnDisable");
    EXPECT_EQ(GameObject::Find("P/C"), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(GameObject::Find("P/C"), child);
    EXPECT_EQ(child->Path(), "P/C");
}
