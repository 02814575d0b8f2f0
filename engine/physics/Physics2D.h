#pragma once
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0; // of the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

// The 2D physics of the running engine: gravity, which layers collide, and queries over the colliders
// of every loaded scene. Queries take in what code moved first, count triggers, and see each
// collider once. Layer masks have bit n for layer n (see LayerMask).
class Physics2D {
public:
    static constexpr float MAX_RAY_DISTANCE = 1000;

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::EVERYTHING);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = LayerMask::EVERYTHING);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = LayerMask::EVERYTHING);
    // Fills `results` without allocating; returns how many it found (at most its size). Later entries keep
    // what they held.
    static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask = LayerMask::EVERYTHING);
    // A box of `size` centred on `center`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = LayerMask::EVERYTHING);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = LayerMask::EVERYTHING);

    // The nearest collider the ray enters within `distance` (at most MAX_RAY_DISTANCE). A ray that starts
    // inside a collider does not hit that one. An empty hit when there is none or `direction` is zero.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = MAX_RAY_DISTANCE,
                                int layerMask = LayerMask::EVERYTHING);

    // Takes in the transforms, sizes, layers and hierarchy changes made by code since the last step.
    static void SyncTransforms();
};

} // namespace engine
