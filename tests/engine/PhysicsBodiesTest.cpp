/*
 * Runs rigid bodies and colliders through whole engine frames and checks where they end up. A test
 * first makes an Engine, builds objects, drives them by transform or by body call, runs time
 * forward, then reads back transforms, body values and point queries. Physics moves in fixed steps
 * of 0.02 s while a frame lasts 1/60 s, so one frame may hold no physics step and two hold one.
 * Gravity is set after the Engine exists, and queries may follow a transform change directly, with
 * no step between. The two small components act from inside a step, one to move a body and one to
 * change the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Log.h"

#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/PhysicsTestObjects.h"

using namespace physics_test;

namespace {

// Asks for a move relative to where the body is now, so the distance adds up by step: 0.05 in each
// 0.02 s makes 2.5 units a second. The object must carry a Rigidbody2D, since the result of
// GetComponent is used unchecked.
struct MoveEachStep : Component {
    Vector2 step;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody2D>();
        body->MovePosition(body->Position() + step);
    }
};

// Asks for the scene change while the contact is still being reported. "Empty" has to be
// registered before the first contact.
struct LoadSceneOnEnter : Component, ICollisionEnter2DHandler {
    void OnCollisionEnter2D(const Collision2D&) override { SceneManager::Get().LoadScene("Empty"); }
};

// The tests use the result without a null check, so pass only objects that have a body.
Rigidbody2D* BodyOf(GameObject* o) { return o->GetComponent<Rigidbody2D>(); }

} // namespace

// Compares three bodies that differ only in gravity scale and place, so the scale alone explains
// the different speeds.
TEST(PhysicsBodies, GravityAndGravityScale) {
    Engine eng;
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
    auto* plain = MakeBall("plain", {0, 0});
    auto* heavy = MakeBall("heavy", {5, 0});
    BodyOf(heavy)->SetGravityScale(2);
    auto* floating = MakeBall("floating", {10, 0});
    BodyOf(floating)->SetGravityScale(0);
    eng.RunSeconds(1); // 50 fixed steps
    // Speed after one second is gravity times scale: -9.81 * 1 here and -9.81 * 2 = -19.62 for the
    // heavy one.
    EXPECT_NEAR(BodyOf(plain)->Velocity().y, -9.81f, 1e-3);
    EXPECT_NEAR(BodyOf(heavy)->Velocity().y, -19.62f, 1e-3);
    // Compared exactly: with scale 0 nothing should touch the position, not even by rounding.
    EXPECT_EQ(floating->GetTransform().Position(), Vector3(10, 0, 0));
    // Free fall covers 9.81 / 2 = 4.905 in one second; the looser bound leaves room for the error
    // of moving in steps.
    EXPECT_LT(plain->GetTransform().Position().y, -4.8f);

    // Taking gravity away ends the acceleration but not the motion, so the speed reached must
    // still be there half a second later.
    Physics2D::SetGravity({0, 0});
    eng.RunSeconds(0.5f);
    EXPECT_NEAR(BodyOf(plain)->Velocity().y, -9.81f, 1e-3);
}

// Drives one kinematic body in three ways, in turn: by its transform, by its velocity and by
// MovePosition.
TEST(PhysicsBodies, KinematicBodiesFollowCodeAndPushDynamicOnes) {
    Engine eng;
    Physics2D::SetGravity({0, 0});
    auto* paddle = GameObject::Create("paddle");
    auto* body = paddle->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::KINEMATIC);
    paddle->AddComponent<BoxCollider2D>();

    paddle->GetTransform().SetPosition({3, 1});
    paddle->GetTransform().SetRotation(30);
    // Two frames last 0.033 s, which holds one fixed step, so the body has had a step in which to
    // take in the transform.
    eng.RunFrames(2);
    EXPECT_EQ(body->Position(), Vector2(3, 1)) << "moved by code, the body follows";
    EXPECT_NEAR(body->Rotation(), 30, 1e-4);
    EXPECT_EQ(paddle->GetTransform().Position(), Vector3(3, 1, 0)) << "and is not moved back";

    // Turned back so that the box meets the ball with a flat side, and moved at 1 unit a second
    // for one second: x goes from 3 to 4.
    paddle->GetTransform().SetRotation(0);
    body->SetVelocity({1, 0});
    eng.RunSeconds(1);
    EXPECT_NEAR(paddle->GetTransform().Position().x, 4, 1e-3);
    // Stopped here so that later motion can come only from MovePosition.
    body->SetVelocity({0, 0});

    // The paddle's right side is at 4.5 and the ball's left edge at 6.5. At 2.5 units a second the
    // gap of 2 closes in 0.8 s, well inside the 1.5 s run.
    auto* ball = MakeBall("ball", {7, 1});
    auto* log = ball->AddComponent<ContactLog>();
    paddle->AddComponent<MoveEachStep>()->step = {0.05f, 0};
    eng.RunSeconds(1.5f);
    EXPECT_EQ(log->calls.front(), "CollisionEnter paddle");
    // A paddle set down anew at each place would have no speed to pass on; a swept one hands over
    // something near its 2.5.
    EXPECT_GT(BodyOf(ball)->Velocity().x, 2) << "the swept paddle pushed the ball";
    EXPECT_EQ(body->Velocity(), Vector2(0, 0)) << "MovePosition leaves the velocity as it was";
}

// Takes a body out in two ways, by its object's activity and by its own simulated flag, and
// expects the same from both: no motion, no query hits, and falling again afterwards.
TEST(PhysicsBodies, InactiveAndUnsimulatedBodiesLeaveTheSimulation) {
    Engine eng;
    auto* ball = MakeBall("ball", {0, 10});
    auto* body = BodyOf(ball);
    eng.RunSeconds(0.5f);
    Vector3 at = ball->GetTransform().Position();

    ball->SetActive(false);
    eng.RunSeconds(0.5f);
    EXPECT_EQ(ball->GetTransform().Position(), at);
    EXPECT_EQ(Physics2D::OverlapPoint(at.XY()), nullptr);
    ball->SetActive(true);
    // Read before another step runs, so this is the speed from before the pause, 9.81 * 0.5 =
    // 4.905, and not one gained since.
    EXPECT_NEAR(body->Velocity().y, -4.905f, 0.01f) << "the velocity is kept";
    EXPECT_NE(Physics2D::OverlapPoint(at.XY()), nullptr);

    body->SetSimulated(false);
    at = ball->GetTransform().Position();
    eng.RunSeconds(0.5f);
    EXPECT_EQ(ball->GetTransform().Position(), at);
    EXPECT_EQ(Physics2D::OverlapPoint(at.XY()), nullptr);
    body->SetSimulated(true);
    eng.RunSeconds(0.1f);
    EXPECT_LT(ball->GetTransform().Position().y, at.y);
}

// Moves made while a body is out of the simulation wait; once it is back, it stands and collides where its object
// is, at its collider's new size, even in a world where nothing else moves.
TEST(PhysicsBodies, ABodyBackInTheSimulationTakesInWhatCodeChangedMeanwhile) {
    // One engine serves both rounds, so the first round has to clear up after itself.
    Engine eng;
    Physics2D::SetGravity({0, 0});
    for (bool viaActivity : {false, true}) {
        SCOPED_TRACE(viaActivity ? "inactive object" : "not simulated");
        auto* ball = MakeBall("ball", {0, 0});
        auto* body = BodyOf(ball);
        eng.RunSeconds(0.1f);
        // Gives both ways out the same switch: true takes the body out, false brings it back.
        const auto leave = [&](bool out) {
            if (viaActivity) ball->SetActive(!out);
            else body->SetSimulated(!out);
        };
        leave(true);
        ball->GetTransform().SetPosition({5, 0});
        ball->GetTransform().SetLocalScale({4, 4, 1}); // radius 0.5 -> 2
        eng.RunSeconds(0.1f);
        // The object stands at (5, 0) already, but a body that is out must not be found there.
        EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
        leave(false);
        eng.RunSeconds(0.1f);
        EXPECT_EQ(body->Position(), Vector2(5, 0));
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
        // The point is 1.5 from the centre: inside the new radius of 2 and outside the old one of
        // 0.5.
        EXPECT_NE(Physics2D::OverlapPoint({6.5f, 0}), nullptr) << "at the new size";
        // Destruction waits for the frame's end, hence the step. A ball left at (5, 0) would be
        // found by the next round, which expects nothing there while its own ball is out.
        GameObject::Destroy(ball);
        eng.Step();
    }
}

TEST(PhysicsBodies, ABodyBackInTheSimulationCarriesItsCollidersAndMovesAgain) {
    // Out of the simulation a body and the colliders it carries are left out of the steps. Back in, code's moves
    // of a child collider are taken in again. A move asked of the body while it was out is not made on its return.
    Engine eng;
    // With no gravity and a kinematic ship, only the moves asked for below can change a position.
    Physics2D::SetGravity({0, 0});
    auto* ship = MakeBall("ship", {0, 0});
    auto* body = BodyOf(ship);
    body->SetBodyType(RigidbodyType2D::KINEMATIC);
    auto* mast = GameObject::Create("mast", ship);
    mast->GetTransform().SetLocalPosition({0, 3, 0});
    mast->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    // Checks whose collider was found, not just that one was. The ship reaches up to y = 0.5 and
    // the mast starts at 2.5, so they cannot be mistaken for each other.
    auto mastHit = [&](Vector2 at) {
        auto* found = Physics2D::OverlapPoint(at);
        return found && found->GetGameObject() == mast;
    };
    eng.RunSeconds(0.1f);
    body->SetSimulated(false);
    body->MovePosition({4, 0});
    eng.RunSeconds(0.1f);
    body->SetSimulated(true);
    eng.RunSeconds(0.1f);
    EXPECT_EQ(body->Position(), Vector2(0, 0)) << "the move asked while it was out is dropped";
    EXPECT_TRUE(mastHit({0, 3}));
    // From here on only transforms change.
    mast->GetTransform().SetLocalPosition({0, 6, 0});
    // This time runs with no call on the body or collider, so the change has to be noticed from
    // the transform alone.
    eng.RunSeconds(0.1f);
    EXPECT_TRUE(mastHit({0, 6}));
    EXPECT_FALSE(mastHit({0, 3}));
    // The dropped move must not have left the body deaf to later ones.
    body->MovePosition({2, 0});
    eng.RunSeconds(0.1f);
    EXPECT_NEAR(body->Position().x, 2, 1e-4);
    EXPECT_TRUE(mastHit({2, 6})) << "the mast goes with the body";
}

// Puts one effect on each body and runs them side by side, first for a single fixed step and then
// for a second more.
TEST(PhysicsBodies, MassForcesImpulsesDragAndFrozenRotation) {
    Engine eng;
    Physics2D::SetGravity({0, 0});
    auto* pushed = BodyOf(MakeBall("pushed", {0, 0}));
    auto* kicked = BodyOf(MakeBall("kicked", {5, 0}));
    kicked->SetMass(2);
    auto* dragged = BodyOf(MakeBall("dragged", {10, 0}));
    dragged->SetLinearDrag(1);
    dragged->SetVelocity({10, 0});
    auto* spun = BodyOf(MakeBall("spun", {15, 0}));
    auto* frozen = BodyOf(MakeBall("frozen", {20, 0}));
    frozen->SetFreezeRotation(true);
    auto* automatic = BodyOf(MakeBall("automatic", {25, 0}));
    automatic->SetUseAutoMass(true);
    EXPECT_NEAR(automatic->Mass(), 3.14159f * 0.25f, 1e-3) << "a circle of radius 0.5 at density 1";
    // The refused mass must leave the old one in place: the impulse below gives 2 / 2 = 1 only if
    // the mass is still 2.
    EXPECT_THROW(kicked->SetMass(0), std::invalid_argument);

    kicked->AddImpulse({2, 0});
    // No step has run since the impulse, so the velocity must change within the call itself.
    EXPECT_EQ(kicked->Velocity(), Vector2(1, 0)) << "an impulse acts at once";
    pushed->AddForce({10, 0});
    spun->AddTorque(5);
    frozen->AddTorque(5);
    // Set on top of the torque, so that both ways of starting a spin are tried on the frozen body.
    frozen->SetAngularVelocity(90);
    eng.RunFrames(2); // one fixed step
    EXPECT_NEAR(pushed->Velocity().x, 10 * 0.02f, 1e-5) << "a force acts for one step";
    // The force must not be applied again: kept up for this second it would add about 10 to the
    // speed.
    eng.RunSeconds(1);
    EXPECT_NEAR(pushed->Velocity().x, 0.2f, 1e-5);
    EXPECT_LT(dragged->Velocity().x, 4);
    EXPECT_GT(std::fabs(spun->GetTransform().Rotation()), 1);
    EXPECT_EQ(frozen->GetTransform().Rotation(), 0);
    EXPECT_EQ(frozen->AngularVelocity(), 0);
}

// Two kinds of bad value are treated differently: setters throw and keep the old value, while a
// transform may hold a non-finite place, which is logged and keeps the body out until the place is
// finite again.
TEST(PhysicsBodies, BadValuesAreRefusedWithoutHarmingTheWorld) {
    Engine eng;
    auto* ball = MakeBall("ball", {0, 0});
    auto* body = BodyOf(ball);
    EXPECT_THROW(body->SetLinearDrag(-1), std::invalid_argument);
    EXPECT_THROW(body->SetAngularDrag(-0.5f), std::invalid_argument);
    EXPECT_THROW(ball->GetComponent<Collider2D>()->SetMaterial({-0.1f, 0}), std::invalid_argument);
    EXPECT_EQ(body->LinearDrag(), 0);

    // Must be capturing before the bad positions are set, or their messages would be missed.
    Log::Capture log;
    // Not a number on a body already made, and infinity on one that starts with it, to cover both
    // ways in.
    ball->GetTransform().SetPosition({std::nanf(""), 0});
    auto* lost = MakeBall("lost", {std::numeric_limits<float>::infinity(), 0});
    eng.RunFrames(3);
    EXPECT_TRUE(log.Contains("[Physics2D] 'ball' is not at a finite position or rotation"));
    EXPECT_TRUE(log.Contains("[Physics2D] 'lost'"));
    ball->GetTransform().SetPosition({0, 0});
    lost->GetTransform().SetPosition({5, 0});
    eng.RunSeconds(0.5f);
    // Half a second of free fall is about 1.2 units, so passing -0.5 shows that the body moves
    // again.
    EXPECT_LT(ball->GetTransform().Position().y, -0.5f) << "back in the simulation";
    EXPECT_LT(lost->GetTransform().Position().y, -0.5f);
}

TEST(PhysicsBodies, CollidersFollowScaleOffsetRotationAndHierarchy) {
    Engine eng;
    auto* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition({10, 0});
    parent->GetTransform().SetLocalScale({2, 3, 1});
    auto* child = GameObject::Create("child", parent);
    // The parent's scale stretches the offset as well as the box: 0.5 * 2 = 1, added to the
    // parent's x of 10.
    child->AddComponent<BoxCollider2D>()->SetOffset({0.5f, 0});
    // Box centre (11, 0), half extents (1, 1.5).
    EXPECT_NE(Physics2D::OverlapPoint({11.9f, 1.4f}), nullptr);
    // The box ends at x = 12 and, for the next check, at y = 1.5, so both points lie just outside.
    EXPECT_EQ(Physics2D::OverlapPoint({12.1f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({11, 1.6f}), nullptr);

    // The scaled offset (1, 0) turns into (0, 1), and width and height change places.
    parent->GetTransform().SetRotation(90); // centre (10, 1), half extents (1.5, 1)
    EXPECT_NE(Physics2D::OverlapPoint({11.4f, 1}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({10, 1.9f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 2.1f}), nullptr);

    auto* egg = GameObject::Create("egg");
    egg->GetTransform().SetLocalScale({1, 3, 1});
    egg->AddComponent<CircleCollider2D>()->SetRadius(0.5f); // the larger axis: radius 1.5
    // 1.4 from the centre along the axis scaled by 1: a radius taken from that axis would be 0.5
    // and miss.
    EXPECT_NE(Physics2D::OverlapPoint({1.4f, 0}), nullptr);

    // Put under a body, a static collider is carried by it.
    auto* ball = MakeBall("ball", {0, 20});
    child->SetParent(ball);
    // Brings the new parent into physics without a step, so the attached body can be asked for at
    // once.
    Physics2D::SyncTransforms();
    EXPECT_EQ(child->GetComponent<BoxCollider2D>()->AttachedRigidbody(), BodyOf(ball));
    eng.RunSeconds(0.5f);
    EXPECT_LT(child->GetTransform().Position().y, 1);
}

TEST(PhysicsBodies, CollidersTakeInEveryKindOfTransformChange) {
    // A static box on a child: whichever transform above it changes, and however, the next query finds the box
    // where its transform now is, at its size, and no longer where it was.
    Engine eng;
    auto* root = GameObject::Create("root");
    auto* middle = GameObject::Create("middle", root);
    auto* box = GameObject::Create("box", middle);
    box->AddComponent<BoxCollider2D>(); // 1 by 1
    auto* elsewhere = GameObject::Create("elsewhere");
    elsewhere->GetTransform().SetPosition({-20, 0});
    // The changes build on one another, so their order matters: the later places depend on the
    // turn and scale set earlier.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root's local position",
         [&] {
             root->GetTransform().SetLocalPosition({5, 0, 0});
         }},
        {"middle's local position",
         [&] {
             middle->GetTransform().SetLocalPosition({0, 3, 0});
         }},
        {"root's local rotation", [&] { root->GetTransform().SetLocalRotation(90); }},
        {"middle's local scale",
         [&] {
             middle->GetTransform().SetLocalScale({4, 4, 1});
         }},
        {"the box's world position",
         [&] {
             // Middle is then at (2, 0), turned by 90 and scaled by 4, so the box gets local
             // position (4.25, 0.5). Kept under the next parent at (-20, 0), that puts it at (-3,
             // 5).
             box->GetTransform().SetPosition({0, 17});
         }},
        {"a new parent, local values kept", [&] { middle->SetParent(elsewhere, false); }},
        {"the new parent's place",
         [&] {
             // The parent moves by (-20, -10), taking the box from (-3, 5) to (-23, -5).
             elsewhere->GetTransform().SetLocalPosition({-40, -10, 0});
         }},
        {"a new parent, world place kept", [&] { middle->SetParent(root); }},
        {"the old parent's place again",
         [&] {
             // Root goes from x = 5 to 30, so the box is carried by 25 to (2, -5).
             root->GetTransform().SetPosition({30, 0});
         }},
    };
    auto found = [](Vector2 at) { return Physics2D::OverlapPoint(at) != nullptr; };
    ASSERT_TRUE(found({0, 0}));
    for (const auto& [change, apply] : changes) {
        const Vector2 before = box->GetTransform().Position().XY();
        apply();
        const Vector2 now = box->GetTransform().Position().XY();
        // One axis is enough, as the scales used are equal in x and y. The half size is 0.5 at
        // first and 2 once middle is scaled by 4.
        const float half = 0.5f * box->GetTransform().LossyScale().x;
        const Vector2 nearCorner{0.9f * half, 0.9f * half}; // inside whichever way the square is turned
        EXPECT_TRUE(found(now + nearCorner)) << change;
        // Half a half-size beyond the side: a collider left too large would still be found here.
        EXPECT_FALSE(found(now + Vector2{1.5f * half, 0})) << change;
        // The old place can be expected empty only if the box moved clear of it. Scaling, for one,
        // leaves the centre where it was.
        if (Vector2::Distance(before, now) > 3 * half) {
            EXPECT_FALSE(found(before)) << change;
        }
        eng.Step(); // after a step, which moved nothing, it is still there
        EXPECT_TRUE(found(now + nearCorner)) << change;
    }
}

TEST(PhysicsBodies, ABodyCarriesItsChildCollidersAndCodeCanStillMoveThem) {
    Engine eng;
    Physics2D::SetGravity({0, 0});
    auto* ship = MakeBall("ship", {0, 0});
    // Moving and turning together makes the mast follow an arc, which neither motion alone would
    // test.
    BodyOf(ship)->SetVelocity({2, 0});
    BodyOf(ship)->SetAngularVelocity(90);
    auto* mast = GameObject::Create("mast", ship);
    mast->GetTransform().SetLocalPosition({0, 3, 0});
    mast->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto mastAt = [&] { return mast->GetTransform().Position().XY(); };
    auto hits = [](Vector2 at, GameObject* expected) {
        auto* found = Physics2D::OverlapPoint(at);
        return found && found->GetGameObject() == expected;
    };
    // Thirty frames are half a second: about 1 unit of travel and 45 degrees of turn. Frames
    // without a fixed step are checked too.
    for (int step = 0; step < 30; ++step) {
        eng.Step(); // the body moves and turns; the mast's collider goes with it
        ASSERT_TRUE(hits(mastAt(), mast)) << "step " << step;
    }
    mast->GetTransform().SetLocalPosition({0, 6, 0}); // code moves the child after the body's steps
    // Asked before any step, so the query itself has to take in the child's new place.
    EXPECT_TRUE(hits(mastAt(), mast));
    eng.Step();
    EXPECT_TRUE(hits(mastAt(), mast));
    mast->GetTransform().SetLocalScale({3, 3, 1});
    const Vector2 centre = mastAt();
    // The line from ship to mast is 6 long, so this is 1.4 along the mast's own axis: inside the
    // scaled half size of 1.5, far outside the unscaled 0.5.
    const Vector2 across = (centre - ship->GetTransform().Position().XY()) * (1.4f / 6); // 1.4 from the centre
    EXPECT_TRUE(hits(centre + across, mast)) << "the size follows too";
}

TEST(PhysicsBodies, ATurnOfATriggerBallHoldsAndReachesWhatLaterFeelsTheAngle) {
    // A trigger ball turned by code feels nothing of the turn, yet the turn must stay on the object,
    // show in the body's rotation, and be in place once something on or at the body can feel it.
    const std::vector<std::pair<std::string, std::function<void(GameObject*)>>> cases = {
        {"a collider off the centre joins", [](GameObject*) {}},
        {"the ball is set spinning", [](GameObject* ball) { BodyOf(ball)->SetAngularVelocity(90); }},
        {"a torque turns it", [](GameObject* ball) { BodyOf(ball)->AddTorque(0.2f); }},
    };
    for (const auto& [name, act] : cases) {
        SCOPED_TRACE(name);
        // A new engine for each case, so that no ball or spin is left from the one before.
        Engine eng;
        Physics2D::SetGravity({0, 0});
        auto* ball = MakeBall("ball", {0, 0});
        ball->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
        eng.Step();
        // Turns to 40, 50 and 60 degrees with a frame after each, so a turn that is undone or put
        // off shows up in the next check.
        for (int step = 0; step < 3; ++step) {
            ball->GetTransform().SetRotation(40 + 10.0f * step);
            eng.Step();
            EXPECT_EQ(ball->GetTransform().Rotation(), 40 + 10.0f * step);
            EXPECT_NEAR(BodyOf(ball)->Rotation(), 40 + 10.0f * step, 1e-4);
        }
        // Acts before the mast exists, so the spin or torque meets the ball while it is still
        // alone. In the first case nothing happens here and the mast is what feels the angle.
        act(ball);
        auto* mast = GameObject::Create("mast", ball);
        mast->GetTransform().SetLocalPosition({0, 3, 0});
        mast->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        eng.Step();
        const float turned = ball->GetTransform().Rotation();
        // Starting from 60, one step at 90 degrees a second adds just 1.8. A lost turn would give
        // far less than 60, and one applied twice far more than 75.
        EXPECT_GE(turned, 60);
        EXPECT_LT(turned, 75);
        const Vector2 mastAt = mast->GetTransform().Position().XY();
        // A point 3 above the centre, turned by angle a, lies at x = -3 sin a: about -2.6 at 60
        // degrees.
        EXPECT_NEAR(mastAt.x, -3 * std::sin(turned * 3.14159265f / 180), 1e-3);
        // Queries where the transform puts the mast, so the body's angle must agree with the
        // object's.
        auto* found = Physics2D::OverlapPoint(mastAt);
        EXPECT_TRUE(found && found->GetGameObject() == mast);
    }
}

TEST(PhysicsBodies, ASizeDoesNotDependOnWhereTheColliderIs) {
    // Balls far from the origin and turned: every one weighs as the first, so each got the radius
    // it was given, to the last bit (no rounding of its position leaks into its size).
    Engine eng;
    std::vector<GameObject*> balls;
    for (int i = 0; i < 200; ++i) {
        // Spreads the balls from x = -800 to about 866, so that their coordinates round by
        // different amounts.
        auto* ball = MakeBall("ball" + std::to_string(i), {-800.0f + 8.37f * i, 0.61f * i - 55.0f}, 0.25f);
        ball->GetTransform().SetRotation(13.7f * i);
        BodyOf(ball)->SetUseAutoMass(true); // the mass of a circle of density 1: pi r^2
        balls.push_back(ball);
    }
    // Takes in places and turns without a step, so the masses are read before anything has moved.
    Physics2D::SyncTransforms();
    const float first = BodyOf(balls[0])->Mass();
    EXPECT_NEAR(first, 3.14159265f * 0.25f * 0.25f, 1e-6f);
    int differing = 0;
    // Compared exactly on purpose, since a tolerance would hide the last-bit differences looked
    // for. Counting them gives one failure instead of up to 200.
    for (auto* ball : balls) differing += BodyOf(ball)->Mass() != first;
    EXPECT_EQ(differing, 0);
}

TEST(PhysicsBodies, ConcaveAndMirroredPolygons) {
    Engine eng;
    auto* corner = GameObject::Create("corner");
    // An L shape: a foot 2 wide and 1 high with an arm up to y = 2 on its left, leaving the square
    // from (1, 1) to (2, 2) open.
    corner->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr) << "the notch stays open";
    // Mirroring also reverses the direction in which the corners run, and the shape must still be
    // solid in the same parts. The last of these checks makes sure that the unmirrored arm is
    // gone.
    corner->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_NE(Physics2D::OverlapPoint({-0.5f, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 1.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);

    corner->GetTransform().SetLocalScale({0, 1, 1}); // no area: out of the simulation, without complaint
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
}

TEST(PhysicsBodies, EachSceneHasItsWorldAndUnloadingEndsIt) {
    Engine eng;
    auto& scenes = SceneManager::Get();
    // The function runs at each load, so loading "Level" again builds a new floor.
    scenes.Register("Level", 1, [](Scene&) { MakeBox("floor", {0, 0}, {10, 1}); });
    scenes.Register("Empty", 2, [](Scene&) {});
    scenes.LoadScene("Level");
    auto* shelf = MakeBox("shelf", {0, -5}, {10, 1});
    scenes.DontDestroyOnLoad(shelf);
    auto* keeper = MakeBall("keeper", {0, 3});
    scenes.DontDestroyOnLoad(keeper); // its body goes along at the next step
    auto* local = MakeBall("local", {3, 3});
    // Long enough for the longer fall: 7 units, from 3 to -4, take about 1.2 s.
    eng.RunSeconds(2);
    // Floor top 0.5 plus ball radius 0.5 gives 1; for the shelf, -5 + 0.5 + 0.5 gives -4.
    EXPECT_NEAR(local->GetTransform().Position().y, 1, 0.05f) << "on the floor of its scene";
    EXPECT_NEAR(keeper->GetTransform().Position().y, -4, 0.05f) << "through the floor, onto the persistent shelf";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetGameObject()->Name(), "floor") << "queries search every scene";

    scenes.LoadScene("Level"); // mid-contact
    eng.RunSeconds(0.5f);
    // The circle reaches down to y = 0.6, above the floor's top at 0.5, so only the old ball could
    // be found.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 1}, 0.4f).size(), 0u) << "the old scene's ball is gone";
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr) << "the new floor";
    EXPECT_NEAR(keeper->GetTransform().Position().y, -4, 0.05f);

    // A contact handler that unloads the scene its world belongs to.
    MakeBall("switch", {-3, 3})->AddComponent<LoadSceneOnEnter>();
    // The ball falls 2 units to the floor in about 0.64 s, so the contact and the scene change
    // both fit in this second.
    eng.RunSeconds(1);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Empty");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // Steps on after the unloading, since a leftover of the dropped world might be touched only in
    // a later step.
    eng.RunSeconds(0.5f);
}
