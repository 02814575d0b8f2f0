/*
 * Runs queries over the colliders of every loaded physics world and passes settings on to the
 * physics module. The overlap queries build a Box2D shape and a transform and share one walk over
 * the worlds, whose visitor decides when to stop. Raycast does its own walk, since it has to
 * compare the hits of all worlds. Both bring every world up to date before they query the first.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <functional>

#include <box2d/box2d.h>

#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Runs `visit` on the colliders of every loaded world that overlap the shape; false from it stops.
void OverlapAll(const b2Shape& shape, const b2Transform& at, int layerMask,
                const std::function<bool(Collider2D*)>& visit) {
    auto worlds = PhysicsModule::Get().LoadedWorlds();
    for (auto* world : worlds) world->SyncTransforms();
    bool going = true;
    for (auto* world : worlds) {
        if (!going) return;
        // The visitor's answer is both returned, to stop this world's query, and kept in going, to
        // skip the worlds after it.
        world->Overlap(shape, at, layerMask, [&](Collider2D* collider) { return going = visit(collider); });
    }
}

b2CircleShape Circle(float radius) {
    b2CircleShape circle;
    // A negative radius counts as 0, which tests a single point.
    circle.m_radius = std::max(radius, 0.0f);
    return circle;
}

b2PolygonShape Box(Vector2 size) {
    b2PolygonShape box;
    // SetAsBox takes half extents, and the lower bound keeps a flat box from having no area: size
    // (2, 0) gives 1 and 0.00005.
    box.SetAsBox(std::max(size.x, 1e-4f) * 0.5f, std::max(size.y, 1e-4f) * 0.5f);
    return box;
}

b2Transform At(Vector2 position, float degrees = 0) {
    return b2Transform({position.x, position.y}, b2Rot(degrees * DEG_TO_RAD));
}

Collider2D* First(const b2Shape& shape, const b2Transform& at, int layerMask) {
    Collider2D* found = nullptr;
    OverlapAll(shape, at, layerMask, [&](Collider2D* collider) {
        found = collider;
        // Stops at the first collider reported, which need not be the nearest.
        return false;
    });
    return found;
}

std::vector<Collider2D*> All(const b2Shape& shape, const b2Transform& at, int layerMask) {
    std::vector<Collider2D*> found;
    OverlapAll(shape, at, layerMask, [&](Collider2D* collider) {
        found.push_back(collider);
        return true;
    });
    return found;
}

} // namespace

Vector2 Physics2D::Gravity() { return PhysicsModule::Get().Gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsModule::Get().SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsModule::Get().SetIgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsModule::Get().Layers().IsIgnored(layerA, layerB);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return First(Circle(0), At(point), layerMask); }

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
    return First(Circle(radius), At(center), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    return All(Circle(radius), At(center), layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results, int layerMask) {
    size_t count = 0;
    // The visitor writes before it checks for room, so it needs at least one slot.
    if (results.empty()) return 0;
    OverlapAll(Circle(radius), At(center), layerMask, [&](Collider2D* collider) {
        results[count++] = collider;
        return count < results.size();
    });
    return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask) {
    return First(Box(size), At(center, angle), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    return All(Box(size), At(center, angle), layerMask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    float length = direction.Magnitude();
    distance = std::clamp(distance, 0.0f, MAX_RAY_DISTANCE);
    if (length == 0 || distance == 0) return {};
    // The direction need not have length 1: (3, 4) with distance 10 is scaled by 10 / 5 to (6, 8).
    Vector2 end = origin + direction * (distance / length);
    auto worlds = PhysicsModule::Get().LoadedWorlds();
    for (auto* world : worlds) world->SyncTransforms();
    RaycastHit2D best;
    for (auto* world : worlds) {
        auto hit = world->Raycast(origin, end, layerMask);
        // All worlds get the same segment, so fractions compare directly; on a tie the earlier
        // world keeps the hit. A fraction of 0.25 over a distance of 10 gives 2.5 units.
        if (hit.collider && (!best || hit.fraction < best.fraction))
            best = {hit.collider, hit.point, hit.normal, hit.fraction * distance, hit.fraction};
    }
    return best;
}

void Physics2D::SyncTransforms() {
    for (auto* world : PhysicsModule::Get().LoadedWorlds()) world->SyncTransforms();
}

} // namespace engine
