/*
 * Checks SpringJoint2D as a damped spring, an undamped spring and a rigid rod, and follows its
 * link as the connected body goes and is replaced. Each test ties a small ball to a world point or
 * a static ball, runs the engine, and compares positions, speeds or link state with values worked
 * out by hand. Linking happens in a physics step, so a check of the link needs a run of the engine
 * before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/physics/SpringJoint2D.h"
#include "tests/engine/PhysicsTestObjects.h"

using namespace physics_test;

namespace {

Rigidbody2D* BodyOf(GameObject* o) { return o->GetComponent<Rigidbody2D>(); }

// Runs frames until at least one physics step has passed.
void StepPhysics(Engine& eng) { eng.RunSeconds(0.04f); }

float DistanceBetween(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

TEST(PhysicsJoints, ADampedSpringToTheWorldSettlesWhereItsPullMeetsGravity) {
    Engine eng;
    auto* ball = MakeBall("ball", {0, -1}, 0.1f);
    BodyOf(ball)->SetMass(1);
    auto* spring = ball->AddComponent<SpringJoint2D>();
    spring->SetConnectedAnchor({0, 0}); // the world's origin
    spring->SetFrequency(2);
    spring->SetDampingRatio(1);
    EXPECT_FALSE(spring->IsLinked()); // links at the next step
    // Four seconds cover eight periods at 2 Hz, and a damping ratio of 1 lets the motion die out
    // well within them.
    eng.RunSeconds(4);
    EXPECT_TRUE(spring->IsLinked());
    // Auto distance 1; stiffness m·(2πf)² = 157.9 stretches it by g/157.9 = 0.062.
    EXPECT_NEAR(ball->GetTransform().Position().y, -1 - 9.81f / 157.91f, 0.01f);
    EXPECT_NEAR(BodyOf(ball)->Velocity().y, 0, 0.01f);
}

TEST(PhysicsJoints, AnUndampedSpringSwingsPastItsRestAndARodHoldsItsLength) {
    Engine eng;
    Physics2D::SetGravity({0, 0});
    auto* anchor = MakeBall("anchor", {0, 0});
    BodyOf(anchor)->SetBodyType(RigidbodyType2D::STATIC);
    auto* swinging = MakeBall("swinging", {3, 0}, 0.1f);
    auto* spring = swinging->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(BodyOf(anchor));
    spring->SetDistance(2);
    spring->SetFrequency(1);
    // Starts above any x the ball can reach, so the first frame replaces it.
    float nearest = 10;
    for (int i = 0; i < 50; ++i) { // one period
        eng.Step();
        nearest = std::min(nearest, swinging->GetTransform().Position().x);
    }
    EXPECT_LT(nearest, 1.2f); // released 1 beyond its rest, it swings about 1 short of it

    auto* rodEnd = MakeBall("rodEnd", {0, 3}, 0.1f);
    auto* rod = rodEnd->AddComponent<SpringJoint2D>();
    rod->SetConnectedBody(BodyOf(anchor));
    // A frequency of 0 turns the spring into a rod of fixed length.
    rod->SetFrequency(0);
    // The joint must link before the push, while the ends are still 3 apart, because the length is
    // taken from there and not set.
    StepPhysics(eng);
    // The push is at right angles to the rod, so the ball circles the anchor and its distance must
    // stay 3.
    BodyOf(rodEnd)->SetVelocity({4, 0});
    eng.RunSeconds(1);
    EXPECT_NEAR(DistanceBetween(rodEnd->GetTransform().Position().XY(), {0, 0}), 3, 0.05f);
    EXPECT_NEAR(rod->AnchorWorld().x, rodEnd->GetTransform().Position().x, 1e-4f);
}

TEST(PhysicsJoints, AJointOutlivesItsConnectedBodyAndRelinksWhenGivenAnother) {
    Engine eng;
    auto* first = MakeBall("first", {0, 0});
    BodyOf(first)->SetBodyType(RigidbodyType2D::STATIC);
    auto* hanging = MakeBall("hanging", {0, -1}, 0.1f);
    auto* spring = hanging->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(BodyOf(first));
    StepPhysics(eng);
    ASSERT_TRUE(spring->IsLinked());

    // Destroying the connected body has to clear both the link and the pointer to it, while the
    // joint itself lives on.
    GameObject::Destroy(first);
    StepPhysics(eng);
    EXPECT_FALSE(spring->IsLinked());
    EXPECT_EQ(spring->ConnectedBody(), nullptr);

    auto* second = MakeBall("second", {5, -1});
    BodyOf(second)->SetBodyType(RigidbodyType2D::STATIC);
    spring->SetConnectedBody(BodyOf(second));
    StepPhysics(eng);
    EXPECT_TRUE(spring->IsLinked());

    // Out of range values are refused with an exception.
    EXPECT_THROW(spring->SetDampingRatio(1.5f), std::invalid_argument);
    EXPECT_THROW(spring->SetDistance(-1), std::invalid_argument);
    GameObject::Destroy(hanging); // the joint goes with its own body
    StepPhysics(eng);
}
