/*
 * Runs small 2D physics scenes and checks which contact calls reach the components on both sides,
 * in what order and with what data. Each test builds boxes and balls, attaches ContactLog
 * components, advances an Engine by frames or seconds, and then compares the logged strings,
 * folded where the number of stay calls does not matter. The Engine is made before the objects in
 * each test and in the Resting fixture, which starts its tests from a ball already in contact.
 * Expected heights follow from shape sizes and free fall, so changing a size, a position or a run
 * time can invalidate the numbers checked later.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsModule.h"
#include "tests/engine/PhysicsTestObjects.h"

using namespace physics_test;
using Calls = std::vector<std::string>;

namespace {

// Destroys its own object, the one it hit, or both from inside the enter call, while contacts are
// still being delivered. With neither flag set it does nothing.
struct DestroyOnEnter : Component, ICollisionEnter2DHandler {
    bool self = false, other = false;
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The handler goes on to read its own field and c after this call, so it relies on Destroy
        // not freeing the component at once.
        if (self) GameObject::Destroy(GetGameObject());
        if (other) GameObject::Destroy(c.otherObject);
    }
};

// A ball resting on a static ground box, both logging their contacts.
struct Resting : ::testing::Test {
    // Must stay the first member: members are initialised in order of declaration, and the objects
    // below need a running engine.
    Engine eng;
    GameObject* ground = MakeBox("ground", {0, 0}, {10, 1});
    ContactLog* groundLog = ground->AddComponent<ContactLog>();
    // The ground's top is at 0.5 and the radius is 0.5, so the ball starts half a unit above its
    // resting height of 1.
    GameObject* ball = MakeBall("ball", {0, 1.5f});
    ContactLog* ballLog = ball->AddComponent<ContactLog>();
    Rigidbody2D* body = ball->GetComponent<Rigidbody2D>();

    void SetUp() override {
        // Stops at the first stay call, so every test using the fixture begins with the enter
        // already logged. If the ball does not land in time, the fatal assertion keeps the test
        // body from running.
        ASSERT_TRUE(eng.RunUntil([&] { return ballLog->Count("CollisionStay ground") > 0; }, 120));
    }
};

} // namespace

TEST(PhysicsContacts, FallingBallEntersStaysWhileAwakeAndExits) {
    Engine eng;
    auto* ground = MakeBox("ground", {0, 0}, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* ball = MakeBall("ball", {0, 3});
    auto* log = ball->AddComponent<ContactLog>();
    auto* body = ball->GetComponent<Rigidbody2D>();

    // Stops as soon as anything is logged, so the enter call can be checked alone, before stay
    // calls replace its contact data.
    ASSERT_TRUE(eng.RunUntil([&] { return !log->calls.empty(); }, 300));
    EXPECT_EQ(log->calls, Calls{"CollisionEnter ground"});
    ASSERT_FALSE(log->lastContacts.empty());
    EXPECT_NEAR(log->lastContacts[0].normal.y, 1, 1e-4) << "normal points from the ground to the ball";
    EXPECT_NEAR(log->lastContacts[0].point.y, 0.5f, 0.05f);
    // The ball falls 2 units, from 3 to its resting height of 1, and lands at about sqrt(2 · 9.81
    // · 2) = 6.3, above the limit of 5.
    EXPECT_GT(log->lastRelativeVelocity.y, 5) << "impact speed, the ground's velocity minus the ball's";
    EXPECT_EQ(groundLog->calls, Calls{"CollisionEnter ball"});
    // The ground sees the same contact mirrored: normal and relative velocity both change sign.
    EXPECT_NEAR(groundLog->lastContacts[0].normal.y, -1, 1e-4);
    EXPECT_LT(groundLog->lastRelativeVelocity.y, -5);

    eng.RunSeconds(0.3f);
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.03f) << "the transform follows the body";
    EXPECT_EQ(log->Folded(), (Calls{"CollisionEnter ground", "CollisionStay ground"}));

    eng.RunSeconds(2); // at rest the body falls asleep, and stays stop
    EXPECT_FALSE(body->IsAwake());
    // Counted once the body is asleep; another half second must add nothing to it.
    int stays = log->Count("CollisionStay ground");
    eng.RunSeconds(0.5f);
    EXPECT_EQ(log->Count("CollisionStay ground"), stays);

    // Setting a velocity has to wake the sleeping body. In 0.3 s it rises about 3 - 0.44 = 2.56
    // units, so it is still in the air at the check and no second enter can appear.
    body->SetVelocity({0, 10});
    eng.RunSeconds(0.3f);
    EXPECT_EQ(log->Folded(), (Calls{"CollisionEnter ground", "CollisionStay ground", "CollisionExit ground"}));
    EXPECT_EQ(groundLog->Folded(), (Calls{"CollisionEnter ball", "CollisionStay ball", "CollisionExit ball"}));
    // The log copies the contacts of each solid call, so an empty list here means the exit carried
    // no contact points.
    EXPECT_TRUE(log->lastContacts.empty());
}

TEST(PhysicsContacts, BallFallsThroughTriggerWithTriggerCallsOnly) {
    Engine eng;
    auto* zone = MakeBox("zone", {0, 0}, {4, 1}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* ball = MakeBall("ball", {0, 2});
    auto* log = ball->AddComponent<ContactLog>();
    // Free fall covers about 11 units in 1.5 s, which takes the ball from 2 well past the zone's
    // lower edge at -0.5.
    eng.RunSeconds(1.5f);
    EXPECT_LT(ball->GetTransform().Position().y, -2);
    EXPECT_EQ(log->Folded(), (Calls{"TriggerEnter zone", "TriggerStay zone", "TriggerExit zone"}));
    EXPECT_EQ(zoneLog->Folded(), (Calls{"TriggerEnter ball", "TriggerStay ball", "TriggerExit ball"}));
}

// The body is on the parent and the collider on its child, so one contact has to be reported to
// two objects.
TEST(PhysicsContacts, CollidersOnChildrenReportToTheBodysObjectToo) {
    Engine eng;
    MakeBox("ground", {0, 0}, {10, 1});
    auto* creature = GameObject::Create("creature");
    creature->GetTransform().SetPosition({0, 2});
    creature->AddComponent<Rigidbody2D>();
    auto* bodyLog = creature->AddComponent<ContactLog>();
    auto* paw = GameObject::Create("paw", creature);
    paw->GetTransform().SetLocalPosition({1, 0});
    // The paw has no body of its own; its collider belongs to the creature's body above it.
    paw->AddComponent<BoxCollider2D>();
    auto* pawLog = paw->AddComponent<ContactLog>();
    eng.RunSeconds(1);
    EXPECT_EQ(bodyLog->Folded(), (Calls{"CollisionEnter ground", "CollisionStay ground"}));
    EXPECT_EQ(pawLog->Folded(), bodyLog->Folded());
    // The ground's top is at 0.5 and the paw's box reaches 0.5 below its centre, hence 1. The x of
    // 1 shows that the local offset is kept.
    EXPECT_NEAR(paw->GetTransform().Position().y, 1.0f, 0.05f) << "the child collider is carried by the body";
    EXPECT_NEAR(paw->GetTransform().Position().x, 1.0f, 0.05f);
}

TEST(PhysicsContacts, DestroyingObjectsFromHandlersIsSafe) {
    Engine eng;
    auto* ground = MakeBox("ground", {0, 0}, {10, 1});
    ground->AddComponent<DestroyOnEnter>()->other = true;
    auto* groundLog = ground->AddComponent<ContactLog>();
    // A Ref turns false once its object is destroyed, which can be tested after the run where a
    // raw pointer could not.
    std::vector<Ref<GameObject>> balls;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < 3; ++i) {
        // The balls stand at x = -3, 0 and 3, too far apart to touch each other, and at one
        // height, so they land together and several destructions fall close to one another.
        auto* ball = MakeBall("ball" + std::to_string(i), {-3.0f + 3.0f * i, 2});
        balls.emplace_back(ball);
        logs.push_back(ball->AddComponent<ContactLog>());
    }
    eng.RunSeconds(1);
    for (int i = 0; i < 3; ++i) {
        auto name = "ball" + std::to_string(i);
        EXPECT_FALSE(balls[i]) << name;
        EXPECT_EQ(groundLog->Count("CollisionEnter " + name), 1);
        EXPECT_EQ(groundLog->Count("CollisionExit " + name), 1) << "the exit follows the destruction";
    }
    // The last call logged was an exit whose other collider already counted as destroyed, yet the
    // counts above show that its name could still be read.
    EXPECT_TRUE(groundLog->lastOtherDestroyed);
    // What remains within the circle is the ground's collider alone.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 1}, 5).size(), 1u);

    // A ball destroying itself and what it hits, in the same call.
    auto* bomb = MakeBall("bomb", {0, 2});
    auto* charge = bomb->AddComponent<DestroyOnEnter>();
    charge->self = charge->other = true;
    // Taken before the run, because the ground pointer must not be used once the bomb has hit.
    Ref<GameObject> groundRef(ground);
    eng.RunSeconds(1);
    EXPECT_FALSE(groundRef);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 1}, 5).empty());
}

TEST(PhysicsContacts, AHandlerAddedDuringAContactHearsItGoOn) {
    // Neither side handled the contact when it began: a handler added later, on the other side's object or on the
    // body's object of a child collider, hears the contact go on and end.
    Engine eng;
    // Without gravity both balls stay inside the pool for the whole test, so no contact ends by
    // itself.
    Physics2D::SetGravity({0, 0});
    auto* pool = MakeBox("pool", {0, 0}, {20, 20}, true);
    auto* ball = MakeBall("ball", {0, 0});
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, 0}); // awake
    auto* raft = MakeBall("raft", {0, 3});
    raft->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, 0});
    // Leaves the raft touching the pool through its child's box alone, so what its log hears comes
    // by way of the child collider.
    raft->GetComponent<CircleCollider2D>()->SetEnabled(false);
    GameObject::Create("deck", raft)->AddComponent<BoxCollider2D>();
    eng.RunSeconds(0.2f);
    auto* poolLog = pool->AddComponent<ContactLog>();
    auto* raftLog = raft->AddComponent<ContactLog>();
    eng.RunSeconds(0.2f);
    EXPECT_GT(poolLog->Count("TriggerStay ball"), 0);
    EXPECT_GT(poolLog->Count("TriggerStay deck"), 0);
    EXPECT_GT(raftLog->Count("TriggerStay pool"), 0);
    EXPECT_EQ(poolLog->Count("TriggerEnter ball"), 0) << "it began before";
    // Deactivating the ball must end its contact for the pool, whose log joined after the enter.
    ball->SetActive(false);
    eng.RunFrames(3);
    EXPECT_EQ(poolLog->Count("TriggerExit ball"), 1);
}

TEST_F(Resting, DisablingAColliderOrObjectMidContactDeliversExits) {
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    eng.RunFrames(3);
    EXPECT_EQ(ballLog->Folded().back(), "CollisionExit ground") << "its object is still active";
    EXPECT_EQ(groundLog->Folded().back(), "CollisionExit ball");
    eng.RunSeconds(0.3f);
    // In 0.3 s the ball falls about 0.44 from its resting height of 1, well below the limit.
    EXPECT_LT(ball->GetTransform().Position().y, 0.8f) << "without its collider the ball falls";

    // Repeats the check by deactivating a whole object. It lands at x = 3, still on the ground,
    // which reaches to x = 5.
    auto* other = MakeBall("other", {3, 1.5f});
    eng.RunSeconds(0.5f);
    ASSERT_EQ(groundLog->Folded().back(), "CollisionStay other");
    other->SetActive(false);
    eng.RunFrames(3);
    EXPECT_EQ(groundLog->Folded().back(), "CollisionExit other");
}

TEST_F(Resting, SleepingBallFallsWhenItsGroundMovesAwayOrGoes) {
    auto* shelf = MakeBox("shelf", {0, -3}, {10, 1});
    eng.RunSeconds(2);
    ASSERT_FALSE(body->IsAwake());
    // The ground now spans x from 15 to 25, clear of the ball at 0. Nothing touches the ball
    // directly, so the loss of its support has to wake it.
    ground->GetTransform().SetPosition({20, 0});
    // The drop from 1 to the shelf's resting height of -2 takes about 0.78 s, so the ball has
    // landed by the end.
    eng.RunSeconds(1);
    EXPECT_NEAR(ball->GetTransform().Position().y, -2, 0.05f) << "on the shelf";
    eng.RunSeconds(2);
    ASSERT_FALSE(body->IsAwake());
    shelf->SetActive(false);
    eng.RunSeconds(0.3f);
    EXPECT_LT(ball->GetTransform().Position().y, -2.2f);
}

TEST_F(Resting, ResizingKeepsTheContactAndBecomingATriggerRestartsIt) {
    // Doubles the width and keeps the height, so the surface under the ball stays where it is. The
    // contact must survive this and the new radius without an exit and a second enter.
    ground->GetTransform().SetLocalScale({2, 1, 1});
    ball->GetComponent<CircleCollider2D>()->SetRadius(0.55f);
    eng.RunSeconds(0.3f);
    EXPECT_EQ(ballLog->Folded(), (Calls{"CollisionEnter ground", "CollisionStay ground"}));
    EXPECT_EQ(groundLog->Count("CollisionExit ball"), 0);

    // The solid contact has to end and a trigger contact begin. No longer held up, the ball then
    // falls through the ground, which gives the last exit.
    ball->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    eng.RunSeconds(1);
    EXPECT_EQ(ballLog->Folded(), (Calls{"CollisionEnter ground", "CollisionStay ground", "CollisionExit ground",
                                        "TriggerEnter ground", "TriggerStay ground", "TriggerExit ground"}));
}

TEST_F(Resting, IgnoredLayersDoNotTouchUntilTheyCollideAgain) {
    const int ghosts = 20, walls = 21;
    ground->SetLayer(walls);
    eng.RunFrames(3);
    EXPECT_EQ(ballLog->Folded().back(), "CollisionStay ground");

    Physics2D::IgnoreLayerCollision(ghosts, walls);
    // The layers are asked for in the opposite order, since ignoring a pair holds both ways.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(walls, ghosts));
    ball->SetLayer(ghosts); // a layer change takes effect at the next step
    eng.RunSeconds(0.2f);
    EXPECT_EQ(ballLog->Folded().back(), "CollisionExit ground");
    EXPECT_LT(ball->GetTransform().Position().y, 0.9f) << "it sinks into the ground";

    // Clearing the log makes the first entry below the new contact. The ball has sunk only about
    // 0.2 and still overlaps the ground, so letting the layers collide again must produce an
    // enter.
    ballLog->calls.clear();
    Physics2D::IgnoreLayerCollision(ghosts, walls, false);
    eng.RunFrames(3);
    EXPECT_EQ(ballLog->calls.front(), "CollisionEnter ground");
}

TEST(PhysicsContacts, AWorldOfStaticCollidersOnlyPlaysOnAsOneThatSimulates) {
    // The same story twice: static boxes made, moved and refiltered while nothing moves, then a static ball
    // turned dynamic drops onto them. The second run has a far body drifting all along, so every step is
    // simulated; the ball must move and touch to the bit as in the first.
    struct Run {
        std::vector<float> heights;
        Calls calls;
    };
    auto play = [](bool drifter) {
        Engine eng;
        if (drifter) {
            auto* far = MakeBall("far", {500, 500});
            // No gravity and a steady speed keep this ball moving far from the others, so it never
            // touches them.
            far->GetComponent<Rigidbody2D>()->SetGravityScale(0);
            far->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
        }
        auto* ground = MakeBox("ground", {0, 0}, {4, 1});
        eng.RunSeconds(0.5f);
        // The ground's top is now at 0.75 and it spans x from 1 to 5, so the ball at 3.2 will rest
        // on it at a height of 1.25.
        ground->GetTransform().SetPosition({3, 0.25f});
        auto* shelf = MakeBox("shelf", {3, -3}, {10, 1});
        eng.RunSeconds(0.5f);
        auto* ball = MakeBall("ball", {3.2f, 2});
        auto* body = ball->GetComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::STATIC);
        auto* log = ball->AddComponent<ContactLog>();
        eng.RunSeconds(0.3f);
        ground->SetLayer(3);
        eng.RunFrames(2);
        body->SetBodyType(RigidbodyType2D::DYNAMIC);
        Run run;
        for (int frame = 0; frame < 150; ++frame) {
            // The ball needs about 0.4 s to land, and 45 frames are 0.9 s, so it is resting when
            // the ground goes. The remaining 105 frames leave time for the 3.25 units down to the
            // shelf.
            if (frame == 45) ground->SetActive(false);
            eng.Step();
            run.heights.push_back(ball->GetTransform().Position().y);
        }
        run.calls = log->Folded();
        (void)shelf;
        return run;
    };
    const Run still = play(false), simulated = play(true);
    EXPECT_EQ(still.calls, (Calls{"CollisionEnter ground", "CollisionStay ground", "CollisionExit ground",
                                  "CollisionEnter shelf", "CollisionStay shelf"}));
    EXPECT_EQ(still.calls, simulated.calls);
    // Compares floats with no tolerance on purpose: a step lost or added in one run would shift
    // the heights.
    EXPECT_EQ(still.heights, simulated.heights);
}
