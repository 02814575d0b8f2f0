/*
 * Supplies the physics tests with ready-made balls and boxes and with a component that records
 * contact calls. Every handler of ContactLog passes through one of two Note overloads, which turn
 * the call into a string that tests compare in full, folded or by count. Objects are created
 * through the engine's GameObject, so a test needs its Engine alive first.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Notes every contact call as "<Call> <other object's name>", and the last solid contact's data.
struct ContactLog : Component,
                    ICollisionEnter2DHandler,
                    ICollisionStay2DHandler,
                    ICollisionExit2DHandler,
                    ITriggerEnter2DHandler,
                    ITriggerStay2DHandler,
                    ITriggerExit2DHandler {
    std::vector<std::string> calls;
    std::vector<ContactPoint2D> lastContacts;
    Vector2 lastRelativeVelocity;
    // Describes the latest call of either kind, solid or trigger.
    bool lastOtherDestroyed = false;
    bool destroyed = false; // a call after OnDestroy fails the test

    void Note(const std::string& call, const Collider2D& other) {
        EXPECT_FALSE(destroyed) << call << " reached a destroyed component";
        // Falls back to a question mark when the collider no longer has an object, so a late exit
        // is still logged.
        calls.push_back(call + " " + (other.GetGameObject() ? other.GetGameObject()->Name() : "?"));
        lastOtherDestroyed = other.IsDestroyed();
    }
    // Logs through the overload above, then copies the contact data, which each solid call
    // overwrites. Trigger calls leave these fields as they were.
    void Note(const std::string& call, const Collision2D& c) {
        Note(call, *c.otherCollider);
        EXPECT_EQ(c.otherObject, c.otherCollider->GetGameObject());
        lastContacts = c.contacts;
        lastRelativeVelocity = c.relativeVelocity;
    }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", c); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other); }
    void OnDestroy() override { destroyed = true; }

    // The calls with consecutive repeats folded: {"CollisionEnter g", "CollisionStay g", "CollisionExit g"}.
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (out.empty() || out.back() != c) out.push_back(c);
        return out;
    }
    // Counts the raw log, so each repeated stay counts; the text must match the whole entry, as in
    // "CollisionStay ground".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// The body keeps its default type, under which the ball falls. Tests that need a fixed one change
// the type afterwards.
inline GameObject* MakeBall(const std::string& name, Vector2 at, float radius = 0.5f) {
    auto* ball = GameObject::Create(name);
    ball->GetTransform().SetPosition(at);
    ball->AddComponent<Rigidbody2D>();
    ball->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return ball;
}

// A static box (a collider without a body).
inline GameObject* MakeBox(const std::string& name, Vector2 at, Vector2 size, bool trigger = false) {
    auto* box = GameObject::Create(name);
    box->GetTransform().SetPosition(at);
    auto* collider = box->AddComponent<BoxCollider2D>();
    // The size is the full width and height: {10, 1} at the origin has its top at y = 0.5.
    collider->SetSize(size);
    collider->SetIsTrigger(trigger);
    return box;
}

} // namespace physics_test
