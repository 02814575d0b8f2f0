/*
 * Tests the container that makes objects and hands them their dependencies through Construct. The
 * small types at the top stand for the cases: an interface with an implementation, types that log
 * their making and destruction, a record, and types whose needs cannot be met. The tests bind and
 * resolve them, then compare addresses, the order in g_log or the text of an error. A child
 * container falls back on its parent, but what the parent makes sees only the parent's bindings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// A named namespace, so that the types' names in error messages read plainly.
namespace container_test {

// Outlives the tests, so the fixture clears it before each one.
std::vector<std::string> g_log;

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
struct FixedClock : IClock {
    int Now() const override { return 7; }
};
// No test binds this type; it stands for a dependency that cannot be found.
struct IMissing {
    virtual ~IMissing() = default;
};
// A start value for Greeter::optional that is not null, so that a null found there must have been
// passed in by the container.
IMissing g_unset;
struct Record {
    int value = 0;
};

// Logs its making, its Construct and its destruction.
template <char NAME>
struct Logged {
    // Logged<'A'> writes "A+" when made and "A-" when destroyed.
    Logged() { g_log.push_back(std::string(1, NAME) + "+"); }
    ~Logged() { g_log.push_back(std::string(1, NAME) + "-"); }
};
using A = Logged<'A'>;
using B = Logged<'B'>;
// The object exists before its dependencies are looked up, so "C+" is logged ahead of whatever has
// to be made for it, and "C.Construct" comes last.
struct C : Logged<'C'> {
    A* a = nullptr;
    B* b = nullptr;
    void Construct(A& first, B& second) {
        a = &first;
        b = &second;
        g_log.push_back("C.Construct");
    }
};

// Shows the forms an argument can take: a reference is required, a pointer is optional, a const
// reference accepts a read-only record, and DiContainer gives the scope that does the injecting.
struct Greeter {
    IClock* clock = nullptr;
    DiContainer* container = nullptr;
    IMissing* optional = &g_unset;
    const Record* record = nullptr;
    void Construct(IClock& c, DiContainer& self, IMissing* maybe, const Record& settings) {
        clock = &c;
        container = &self;
        optional = maybe;
        record = &settings;
    }
};

// The clock is bound in the test that uses this type, so the failure comes from the second
// argument.
struct NeedsMissing {
    void Construct(IClock&, IMissing&) {}
};
// Adds a further link to the chain of requesters in the message.
struct Outer {
    void Construct(NeedsMissing&) {}
};
struct Loop {
    void Construct(Loop&) {}
};
struct WantsWritableRecord {
    void Construct(Record&) {}
};

struct View : Component {};

} // namespace container_test

using namespace container_test;

class ContainerTest : public testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(ContainerTest, ConstructReceivesResolvedReferencesOptionalPointersAndTheScope) {
    DiContainer container;
    const Record settings{3};
    container.BindSingle<IClock, FixedClock>();
    container.BindInstance(settings);
    container.BindSingle<Greeter>();

    Greeter& greeter = container.Resolve<Greeter>();
    EXPECT_EQ(greeter.clock->Now(), 7);
    EXPECT_EQ(greeter.clock, &container.Resolve<IClock>());
    EXPECT_EQ(greeter.container, &container);
    EXPECT_EQ(greeter.optional, nullptr) << "an unbound pointer argument is null";
    EXPECT_EQ(greeter.record, &settings) << "records are handed out unchanged";
    EXPECT_EQ(&container.Resolve<Greeter>(), &greeter) << "a single instance";

    // Made by the test and owned by it. Inject only calls Construct, with the same single
    // instances that Resolve gives.
    Greeter existing;
    container.Inject(existing);
    EXPECT_EQ(existing.clock, greeter.clock);
}

TEST_F(ContainerTest, LazyAndBindTimeSinglesAreMadeInTheirOrderAndDestroyedNewestFirst) {
    {
        DiContainer container;
        container.BindSingle<A>();
        container.BindSingleNow<B>();
        EXPECT_THAT(g_log, ElementsAre("B+")) << "made at bind time";
        container.BindSingle<C>();
        EXPECT_THAT(g_log, ElementsAre("B+")) << "lazy singles wait for their first request";

        // B exists since bind time, so only A has to be made between "C+" and "C.Construct".
        C& c = container.Resolve<C>();
        EXPECT_THAT(g_log, ElementsAre("B+", "C+", "A+", "C.Construct"));
        EXPECT_EQ(c.a, &container.Resolve<A>());
        EXPECT_EQ(c.b, &container.Resolve<B>());
        // Leaves only the destructions at the end of the block in the log.
        g_log.clear();
    }
    // C was injected last, so it goes first: nothing outlives what it depends on.
    EXPECT_THAT(g_log, ElementsAre("C-", "A-", "B-"));
}

TEST_F(ContainerTest, ConstructArgumentsAreResolvedLeftToRight) {
    // B is bound second but asked for first, so the log shows that parameters decide the order and
    // not bindings. C++ leaves the evaluation order of plain function arguments open, so the
    // container has to fix it itself.
    struct Both {
        void Construct(B&, A&) {}
    };
    DiContainer container;
    container.BindSingle<A>();
    container.BindSingle<B>();
    Both both;
    container.Inject(both);
    EXPECT_THAT(g_log, ElementsAre("B+", "A+"));
}

TEST_F(ContainerTest, MethodIsCalledOnFirstRequestOnlyAndOwnsWhatItReturnsShared) {
    FixedClock clock;
    int calls = 0;
    // Weak, so that the test can watch the object without keeping it alive.
    std::weak_ptr<A> made;
    {
        DiContainer container;
        // The return type has to be spelled out: a deduced one would return a copy of the clock,
        // and the address compared below would differ.
        container.BindMethod<IClock>([&](DiContainer&) -> IClock& {
            ++calls;
            return clock;
        });
        // The local pointer ends with the call, so the shared result lives on only because the
        // container keeps it.
        container.BindMethod<A>([&](DiContainer&) {
            auto a = std::make_shared<A>();
            made = a;
            return a;
        });
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(&container.Resolve<IClock>(), &clock);
        EXPECT_EQ(&container.Resolve<IClock>(), &clock);
        EXPECT_EQ(calls, 1);
        container.Resolve<A>();
        EXPECT_FALSE(made.expired());
    }
    EXPECT_TRUE(made.expired()) << "a shared result is owned by the scope";
}

TEST_F(ContainerTest, MethodThatReturnsNothingIsAnErrorAndIsAskedAgainLater) {
    DiContainer container;
    FixedClock clock;
    IClock* answer = nullptr;
    // Captures the pointer by reference, so a later request sees the value it has by then.
    container.BindMethod<IClock>([&](DiContainer&) { return answer; });
    // EXPECT_THROW checks only the type of the error. The inner handler compares the text and
    // throws again, so that both are covered.
    EXPECT_THROW(
        {
            try {
                container.Resolve<IClock>();
            } catch (const ResolutionError& e) {
                EXPECT_STREQ(e.what(), "The method bound to 'container_test::IClock' returned nothing");
                throw;
            }
        },
        ResolutionError);
    // The failed request was not kept as the answer: the same binding now calls the method again
    // and succeeds.
    answer = &clock;
    EXPECT_EQ(&container.Resolve<IClock>(), &clock);
}

TEST_F(ContainerTest, OnlySharedInstancesFromOutsideAreOwned) {
    auto shared = std::make_shared<A>();
    std::weak_ptr<A> watch = shared;
    // Still alive when the log is compared at the end, which is why no "B-" appears there.
    B outside;
    {
        DiContainer container;
        // Moving gives up the test's share and leaves the container as the only owner, so the
        // object ends with the block.
        container.BindInstance<A>(std::move(shared));
        container.BindInstance(outside);
        EXPECT_EQ(&container.Resolve<B>(), &outside);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_THAT(g_log, ElementsAre("A+", "B+", "A-")) << "the plain reference is left alone";
}

TEST_F(ContainerTest, ErrorsNameTheTypes) {
    struct Case {
        const char* what;
        std::function<void(DiContainer&)> request;
        std::string message;
    };
    // Each message starts with the type that failed and then names the requesters from the inside
    // out, ending with the type the test asked for.
    const std::vector<Case> cases = {
        {"unbound type", [](DiContainer& c) { c.Resolve<IMissing>(); },
         "Nothing is bound to 'container_test::IMissing'"},
        {"unbound dependency, with the chain of requesters", [](DiContainer& c) { c.Resolve<Outer>(); },
         "Nothing is bound to 'container_test::IMissing', needed by 'container_test::NeedsMissing', needed by "
         "'container_test::Outer'"},
        {"a type that needs itself", [](DiContainer& c) { c.Resolve<Loop>(); },
         "'container_test::Loop' is needed while it is being made, needed by 'container_test::Loop'"},
        {"a read-only record asked for as writable", [](DiContainer& c) { c.Resolve<WantsWritableRecord>(); },
         "'container_test::Record' is bound read-only: ask for 'const container_test::Record', needed by "
         "'container_test::WantsWritableRecord'"},
    };
    // Being const, it is bound as read-only, which the last case needs.
    const Record record;
    DiContainer container;
    container.BindSingle<IClock, FixedClock>();
    container.BindSingle<NeedsMissing>();
    container.BindSingle<Outer>();
    container.BindSingle<Loop>();
    container.BindSingle<WantsWritableRecord>();
    container.BindInstance(record);
    // The cases share one container, so a failed request must leave it fit for the next.
    for (const auto& c : cases) {
        try {
            c.request(container);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ResolutionError& e) {
            EXPECT_EQ(e.what(), c.message) << c.what;
        }
    }
    // An unbound type gives null here, where Resolve throws.
    EXPECT_EQ(container.TryResolve<IMissing>(), nullptr);
    EXPECT_EQ(&container.Resolve<const Record>(), &record);
}

TEST_F(ContainerTest, BindingATypeTwiceInOneScopeIsAnError) {
    DiContainer container;
    FixedClock clock;
    container.BindSingle<IClock, FixedClock>();
    try {
        container.BindInstance<IClock>(clock);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "'container_test::IClock' is already bound in this scope");
    }
    EXPECT_EQ(container.Resolve<IClock>().Now(), 7) << "the first binding stands";
}

TEST_F(ContainerTest, ChildScopeSeesAndShadowsItsParentAndParentSinglesUseTheParentsBindings) {
    const Record projectRecord{1};
    const Record sceneRecord{2};
    DiContainer project;
    project.BindInstance(projectRecord);
    project.BindSingle<IClock, FixedClock>();
    project.BindSingle<Greeter>();
    // Declared after its parent and so destroyed before it, which keeps the pointer to the parent
    // valid for the child's whole life.
    DiContainer scene(&project);
    scene.BindInstance(sceneRecord);

    EXPECT_EQ(&scene.Resolve<const Record>(), &sceneRecord);
    EXPECT_EQ(&project.Resolve<const Record>(), &projectRecord);
    // The binding is found in the project, which makes the greeter from its own bindings: the
    // record with value 1, although the scene shadows it with 2.
    Greeter& greeter = scene.Resolve<Greeter>();
    EXPECT_EQ(greeter.record, &projectRecord) << "made by the project scope, which cannot see the scene";
    EXPECT_EQ(greeter.container, &project);
    // A container resolves to itself without a binding, and a child gives itself rather than its
    // parent.
    EXPECT_EQ(&scene.Resolve<DiContainer>(), &scene);
}

TEST_F(ContainerTest, BoundEngineObjectDestroyedSinceIsAnError) {
    Engine eng;
    DiContainer container;
    auto* object = GameObject::Create("Dialogs");
    // Bound by reference, so the component still belongs to its object and can go while the
    // binding stays.
    container.BindInstance(*object->AddComponent<View>());
    EXPECT_EQ(&container.Resolve<View>(), object->GetComponent<View>());
    GameObject::Destroy(object);
    eng.Step();
    // The binding is still there, but the container notices that its object is gone and throws
    // instead of handing out a dangling reference.
    EXPECT_THROW(
        {
            try {
                container.Resolve<View>();
            } catch (const ResolutionError& e) {
                EXPECT_STREQ(e.what(), "The 'container_test::View' bound to this scope has been destroyed");
                throw;
            }
        },
        ResolutionError);
}
