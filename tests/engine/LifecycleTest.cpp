#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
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

// Whether the component's own flag, its object's and its parents' make it active and enabled.
bool WalkedActiveAndEnabled(const Component& c) {
    return c.Enabled() && !c.IsDestroyed() && WalkedActive(c.GetGameObject());
}

// Checks in OnEnable and OnDisable that the object's flag and the component's already say what walking its
// parents gives. One made with a sibling to wake enables that sibling in its Awake.
struct ActivityChecker : Component {
    static inline int checks = 0;
    Component* wakes = nullptr;
    void Check() {
        ++checks;
        EXPECT_EQ(Owner().ActiveInHierarchy(), WalkedActive(GetGameObject())) << Owner().Path();
        EXPECT_EQ(IsActiveAndEnabled(), WalkedActiveAndEnabled(*this)) << Owner().Path();
    }
    void Awake() override {
        if (wakes) wakes->SetEnabled(true);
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
    // A seeded walk of activations, enablings, reparentings and destructions over a small tree; after each one
    // every object's flag and every component's active-and-enabled must be what walking its parents gives, and
    // inside OnEnable and OnDisable already so. Some objects are made inactive with a disabled component that
    // another one's Awake enables.
    Engine eng;
    ActivityChecker::checks = 0;
    std::vector<GameObject*> objects;
    int made = 0;
    auto make = [&](GameObject* parent) {
        auto* o = GameObject::Create("o" + std::to_string(made++), parent);
        const bool sleeper = made % 3 == 0;
        if (sleeper) o->SetActive(false);
        auto* first = o->AddComponent<ActivityChecker>();
        if (sleeper) {
            auto* second = o->AddComponent<ActivityChecker>();
            second->SetEnabled(false);
            first->wakes = second;
        }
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
        case 3: {
            auto* component = o->Components()[next(static_cast<uint32_t>(o->Components().size()))].get();
            component->SetEnabled(!component->Enabled());
            break;
        }
        case 4:
        case 5: {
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
            for (const auto& component : each->Components())
                ASSERT_EQ(component->IsActiveAndEnabled(), WalkedActiveAndEnabled(*component))
                    << "move " << move << " " << each->Path();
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

namespace {
// Notes its Update and does, once, what it is given to do then.
struct Actor : Component {
    std::vector<std::string>* calls = nullptr;
    std::string id;
    std::function<void()> then;
    void Update() override {
        calls->push_back(id);
        if (auto act = std::exchange(then, nullptr)) act();
    }
};
} // namespace

TEST(Lifecycle, APassMeetsEachComponentAsItIsAtItsTurn) {
    // What a call changes in the pass shows at once: a later component enabled or activated by it is called in
    // the same pass, an earlier one only from the next, and a later one disabled or deactivated is not called.
    std::vector<std::string> calls;
    Engine eng;
    auto* o = GameObject::Create("o");
    auto* child = GameObject::Create("child", o);
    auto add = [&](GameObject* on, std::string id) {
        auto* actor = on->AddComponent<Actor>();
        actor->calls = &calls;
        actor->id = std::move(id);
        return actor;
    };
    auto* a = add(o, "a");
    auto* b = add(o, "b");
    auto* c = add(child, "c");
    auto* d = add(o, "d");
    add(child, "e");
    auto* f = add(o, "f");
    eng.Step(); // all start
    c->SetEnabled(false);
    a->then = [&] { c->SetEnabled(true); };
    b->then = [&] { d->SetEnabled(false); };
    f->then = [&] {
        a->SetEnabled(false);
        child->SetActive(false);
    };
    calls.clear();
    eng.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "e", "f"}));
    b->then = [&] { child->SetActive(true); };
    c->then = [&] { a->SetEnabled(true); };
    calls.clear();
    eng.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c", "e", "f"}));
    calls.clear();
    eng.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "e", "f"}));
}

TEST(Lifecycle, TheFrameEndFreesWhatWasDestroyedAndNothingElse) {
    // Destroyed components leave their objects, frame after frame on the same object too; a destroyed object
    // goes with its children and their components.
    Engine eng;
    auto* keeper = GameObject::Create("keeper");
    std::vector<std::weak_ptr<Object>> parts;
    for (int i = 0; i < 3; ++i) parts.push_back(keeper->AddComponent<NoFrameCalls>()->weak_from_this());
    auto* doomed = GameObject::Create("doomed");
    auto* child = GameObject::Create("child", doomed);
    const std::weak_ptr<Object> doomedObject = doomed->weak_from_this();
    const std::weak_ptr<Object> childPart = child->AddComponent<NoFrameCalls>()->weak_from_this();
    eng.Step();
    auto alive = [](const std::weak_ptr<Object>& part) { return !part.expired(); };

    GameObject::Destroy(static_cast<Component*>(parts[1].lock().get()));
    GameObject::Destroy(doomed);
    eng.Step();
    EXPECT_EQ(keeper->Components().size(), 2u);
    EXPECT_EQ((std::vector<bool>{alive(parts[0]), alive(parts[1]), alive(parts[2])}),
              (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(alive(doomedObject));
    EXPECT_FALSE(alive(childPart));
    EXPECT_EQ(GameObject::Find("child"), nullptr);

    GameObject::Destroy(static_cast<Component*>(parts[0].lock().get()));
    eng.Step();
    EXPECT_EQ(keeper->Components().size(), 1u);
    EXPECT_FALSE(alive(parts[0]));
    EXPECT_TRUE(alive(parts[2]));
}
