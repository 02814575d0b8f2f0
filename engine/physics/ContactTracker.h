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
        Phase phase = Phase::ENTER;
        bool trigger = false;
        Sides sides;
        std::vector<ContactPoint2D> points; // normals from b toward a
        Vector2 relativeVelocity;           // b's velocity minus a's
    };
    struct Pair {
        Sides sides;
        bool trigger = false;
        bool entered = false;
        int touching = 0;
        int enteredStep = 0;
        std::vector<b2Contact*> contacts;
        // The handler interfaces on the sides' objects, as of GameObject::HierarchyChange handlersAt (an object
        // gains or loses components only with a change of it).
        uint8_t handlers = 0;
        uint64_t handlersAt = UINT64_MAX;
    };
    using Pairs = std::map<std::pair<int, int>, Pair>;
    // Events live in lists whose slots are reused (with their points' storage): `count` of them are in use.
    struct EventList {
        std::vector<Event> events;
        size_t count = 0;
        Event& Add(Phase phase, bool trigger, const Sides& sides);
        // Lets go of what the events hold; the slots stay for the next step.
        void Release();
    };

    static Sides SidesOf(Collider2D* a, Collider2D* b);
    // The handler interfaces the components on either side implement, one bit each.
    static uint8_t HandlersOf(const Sides& sides);
    // Whether a component on either side handles the event.
    static bool Wanted(Phase phase, bool trigger, uint8_t handlers);
    void AddContactData(Event& event, b2Contact* contact) const;
    static void Dispatch(Event& event);
    // The pair of the key, made (from an ended pair's storage when there is one) if it is new.
    Pair& PairOf(std::pair<int, int> key);
    static void Reset(Pair& pair);

    // After the first steps nothing here allocates: ended pairs keep their map nodes for the next pairs, and
    // the event lists their slots.
    Pairs _pairs; // by the colliders' instance ids: a stable order
    std::vector<Pairs::node_type> _spare;
    EventList _queued;     // enters, in the order they began
    EventList _delivering; // what a delivery hands out
    int _step = 0;
};

} // namespace engine
