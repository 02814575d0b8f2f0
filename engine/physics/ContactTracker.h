#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collision2D.h"

namespace engine {

// Follows Box2D's contacts per pair of colliders and turns them into enter, stay and exit calls.
// Box2D's callbacks only record; the calls are made by Deliver, after the step, when handlers may
// change the world freely. A pair whose fixtures are rebuilt within one step (a size or scale change)
// goes on without an exit and a new enter.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Delivers what the last step began, went on with and ended.
    void Deliver();
    void Clear();

private:
    enum class Phase { ENTER, STAY, EXIT };
    // One side of a pair, held so that the objects outlive any call about them.
    struct Side {
        std::shared_ptr<Collider2D> collider;
        std::shared_ptr<GameObject> object;
        std::shared_ptr<Rigidbody2D> rigidbody;
        std::shared_ptr<GameObject> bodyObject;
    };
    struct Sides {
        Side a, b; // a is the collider made first
    };
    struct Event {
        Phase phase;
        bool trigger;
        std::shared_ptr<const Sides> sides;
        std::vector<ContactPoint2D> points; // normals from b toward a
        Vector2 relativeVelocity;          // b's velocity minus a's
    };
    struct Pair {
        std::shared_ptr<const Sides> sides;
        bool trigger = false;
        bool entered = false;
        int touching = 0;
        int enteredStep = 0;
        std::vector<b2Contact*> contacts;
    };

    static std::shared_ptr<const Sides> SidesOf(Collider2D* a, Collider2D* b);
    // Whether a component on either side handles the event.
    static bool Wanted(const Event& event);
    void AddContactData(Event& event, b2Contact* contact) const;
    static void Dispatch(Event& event);

    std::map<std::pair<int, int>, Pair> _pairs; // by the colliders' instance ids: a stable order
    std::vector<Event> _queued;                 // enters, in the order they began
    int _step = 0;
};

} // namespace engine
