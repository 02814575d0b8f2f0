#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// Active and not destroyed, as are all its parents.
bool WalkedActive(const GameObject* o) {
    for (; o; o = o->Parent())
        if (!o->ActiveSelf() || o->IsDestroyed()) return false;
    return true;
}

// Checks in OnEnable and OnDisable that the object's flag already says what walking its parents gives.
struct ActivityChecker : Component {
    static inline int checks = 0;
    void Check() {
        ++checks;
        EXPECT_EQ(Owner().ActiveInHierarchy(), WalkedActive(GetGameObject())) << Owner().Path();
    }
    void OnEnable() override { Check(); }
    void OnDisable() override { Check(); }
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

TEST(Lifecycle, ActiveInHierarchyAgreesWithTheParentsAfterEveryChange) {
    // A seeded walk of activations, reparentings and destructions over a small tree; after each one every
    // object's flag must be what walking its parents gives, and inside OnEnable and OnDisable already so.
    Engine eng;
    ActivityChecker::checks = 0;
    std::vector<GameObject*> objects;
    int made = 0;
    auto make = [&](GameObject* parent) {
        auto* o = GameObject::Create("o" + std::to_string(made++), parent);
        o->AddComponent<ActivityChecker>();
        objects.push_back(o);
    };
    for (int i = 0; i < 10; ++i) make(i < 2 || objects.empty() ? nullptr : objects[(i * 7) % objects.size()]);
    uint32_t seed = 2024;
    auto next = [&](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    // An object goes at the frame's end with its destroyed parent: forget both before a frame.
    auto gone = [](GameObject* o) {
        for (auto* p = o; p; p = p->Parent())
            if (p->IsDestroyed()) return true;
        return false;
    };
    for (int move = 0; move < 600; ++move) {
        std::erase_if(objects, gone);
        if (objects.size() < 4) make(objects.empty() ? nullptr : objects[next(objects.size())]);
        auto* o = objects[next(objects.size())];
        switch (next(10)) {
        case 0: GameObject::Destroy(o); break;
        case 1: // the frame frees what was destroyed: take the survivors from the scene again
            eng.Step();
            objects.clear();
            for (auto* checker : GameObject::FindObjectsOfType<ActivityChecker>(true))
                objects.push_back(&checker->Owner());
            break;
        case 2: make(o); break;
        case 3:
        case 4: {
            auto* to = next(4) == 0 ? nullptr : objects[next(objects.size())];
            bool cycle = false;
            for (auto* p = to; p; p = p->Parent()) cycle |= p == o;
            if (!cycle) o->SetParent(to, next(2) == 0);
            break;
        }
        default: o->SetActive(next(2) == 0); break;
        }
        for (auto* each : objects) {
            if (gone(each)) continue;
            ASSERT_EQ(each->ActiveInHierarchy(), WalkedActive(each)) << "move " << move;
        }
    }
    EXPECT_GT(ActivityChecker::checks, 100);
}

namespace {
struct LateOnly : Component {
    std::vector<std::string>* calls = nullptr;
    std::string id;
    void LateUpdate() override { calls->push_back(id + ".LateUpdate"); }
};
struct FixedOnly : Component {
    std::vector<std::string>* calls = nullptr;
    std::string id;
    void FixedUpdate() override { calls->push_back(id + ".FixedUpdate"); }
};
struct NoFrameCalls : Component {};
} // namespace

TEST(Lifecycle, EachPassCallsTheTypesThatHaveItInCreationOrder) {
    // Components without a pass's call leave that pass; the others keep their order, also after being disabled.
    std::vector<std::string> calls;
    Engine eng;
    auto* o = GameObject::Create("o");
    auto addLate = [&](std::string id) {
        auto* c = o->AddComponent<LateOnly>();
        c->calls = &calls;
        c->id = std::move(id);
        return c;
    };
    auto* first = addLate("a");
    o->AddComponent<NoFrameCalls>();
    auto* fixed = o->AddComponent<FixedOnly>();
    fixed->calls = &calls;
    fixed->id = "f";
    addLate("b");
    for (int frame = 0; frame < 3; ++frame) eng.Step();
    calls.clear();
    const double fixedFrom = eng.GetTime().FixedTime();
    first->SetEnabled(false);
    eng.Step();
    first->SetEnabled(true);
    addLate("c");
    eng.Step();
    eng.Step();
    std::vector<std::string> lates;
    for (const auto& c : calls)
        if (c.ends_with("LateUpdate")) lates.push_back(c);
    EXPECT_EQ(lates, (std::vector<std::string>{"b.LateUpdate", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
                                               "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    const long fixedSteps = std::lround((eng.GetTime().FixedTime() - fixedFrom) / eng.GetTime().FixedDeltaTime());
    EXPECT_GT(fixedSteps, 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "f.FixedUpdate"), fixedSteps);
}
