/*
 * Turns Box2D's contact callbacks into handler calls on the components of both objects.
 * BeginContact and EndContact count the touching contacts of each collider pair during the step
 * and queue the enters; Deliver, run after the step, adds the stays and exits and then dispatches
 * the whole list. Events share ownership of what they name, so handlers can destroy objects in the
 * middle of a delivery. A step counter tells pairs that have just entered from older ones, and a
 * bit mask of implemented handlers spares building enters and stays nobody listens to.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<T> Hold(T* object) {
    if (!object) return nullptr;
    // An object that no shared pointer owns any more gives null; Deliver skips events whose
    // collider is null.
    return std::static_pointer_cast<T>(object->weak_from_this().lock());
}

// Sorted so that both orders of a pair find the same entry: ids 7 and 3 give (3, 7). The
// references minmax returns are copied into ints before the return ends.
std::pair<int, int> KeyOf(Collider2D* a, Collider2D* b) { return std::minmax(a->InstanceId(), b->InstanceId()); }

// The handler interfaces, one bit each, in the order trigger-ness then phase.
enum HandlerBit : uint8_t {
    COLLISION_ENTER = 1,
    COLLISION_STAY = 2,
    COLLISION_EXIT = 4,
    TRIGGER_ENTER = 8,
    TRIGGER_STAY = 16,
    TRIGGER_EXIT = 32,
};

// Which handler interfaces a component's type implements, found once per type.
uint8_t HandlersOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, uint8_t> known;
    // The answer depends on the dynamic type alone, so an entry never goes stale; with a map per
    // thread no lock is needed.
    auto [it, added] = known.try_emplace(&typeid(component), 0);
    if (added) {
        auto* c = const_cast<Component*>(&component);
        it->second = (dynamic_cast<ICollisionEnter2DHandler*>(c) ? COLLISION_ENTER : 0) |
                     (dynamic_cast<ICollisionStay2DHandler*>(c) ? COLLISION_STAY : 0) |
                     (dynamic_cast<ICollisionExit2DHandler*>(c) ? COLLISION_EXIT : 0) |
                     (dynamic_cast<ITriggerEnter2DHandler*>(c) ? TRIGGER_ENTER : 0) |
                     (dynamic_cast<ITriggerStay2DHandler*>(c) ? TRIGGER_STAY : 0) |
                     (dynamic_cast<ITriggerExit2DHandler*>(c) ? TRIGGER_EXIT : 0);
    }
    return it->second;
}

uint8_t HandlersOf(const GameObject* object) {
    uint8_t bits = 0;
    if (object)
        for (const auto& component : object->Components()) bits |= HandlersOf(*component);
    return bits;
}

// Calls `call` on every active and enabled component of `object` that implements H.
template <class H, class F>
void CallHandlers(GameObject* object, uint8_t bit, F&& call) {
    if (!object) return;
    const size_t count = object->Components().size(); // components added by a handler wait
    // Both bounds matter: a handler can also remove components, which may shorten the list below
    // the first count.
    for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
        // A copy of the pointer, since the handler may remove its own component while it runs.
        auto component = object->Components()[i];
        if (!(HandlersOf(*component) & bit) || !component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) RunCallback([&] { call(*handler); });
    }
}

template <class H, class F>
void CallSide(GameObject* object, GameObject* bodyObject, uint8_t bit, F&& call) {
    CallHandlers<H>(object, bit, call);
    // A collider whose body sits on another object reaches the components of both; when the two
    // are the same object, its handlers run once.
    if (bodyObject != object) CallHandlers<H>(bodyObject, bit, call);
}

} // namespace

ContactTracker::Sides ContactTracker::SidesOf(Collider2D* a, Collider2D* b) {
    auto side = [](Collider2D* collider) {
        Side s{Hold(collider), Hold(collider->GetGameObject()), Hold(collider->AttachedRigidbody()), nullptr};
        if (s.rigidbody) s.bodyObject = Hold(s.rigidbody->GetGameObject());
        return s;
    };
    return Sides{side(a), side(b)};
}

uint8_t ContactTracker::HandlersOf(const Sides& s) {
    uint8_t bits = 0;
    for (const Side* side : {&s.a, &s.b}) {
        bits |= engine::HandlersOf(side->object.get());
        if (side->bodyObject != side->object) bits |= engine::HandlersOf(side->bodyObject.get());
    }
    return bits;
}

bool ContactTracker::Wanted(Phase phase, bool trigger, uint8_t handlers) {
    // Relies on the order of HandlerBit and Phase: a trigger exit is 8 << 2 = 32, which is
    // TRIGGER_EXIT.
    return handlers & ((trigger ? TRIGGER_ENTER : COLLISION_ENTER) << static_cast<int>(phase));
}

ContactTracker::Event& ContactTracker::EventList::Add(Phase phase, bool trigger, const Sides& sides) {
    // Slots past count are left from earlier steps and get used first. Growing the vector can move
    // the events, so a returned reference holds only until the next Add.
    if (count == events.size()) events.emplace_back();
    Event& event = events[count++];
    event.phase = phase;
    event.trigger = trigger;
    event.sides = sides;
    event.points.clear();
    event.relativeVelocity = {};
    return event;
}

void ContactTracker::EventList::Release() {
    // Without this, idle slots would keep destroyed objects alive until they are used again.
    for (size_t i = 0; i < count; ++i) events[i].sides = {};
    count = 0;
}

void ContactTracker::Reset(Pair& pair) {
    pair.sides = {};
    pair.trigger = false;
    pair.entered = false;
    pair.touching = 0;
    pair.enteredStep = 0;
    pair.contacts.clear();
    // Makes the next stay collect the handlers again, so the old mask needs no reset.
    pair.handlersAt = UINT64_MAX;
}

ContactTracker::Pair& ContactTracker::PairOf(std::pair<int, int> key) {
    if (auto it = _pairs.find(key); it != _pairs.end()) return it->second;
    if (_spare.empty()) return _pairs[key];
    // A node's key can be changed while it is outside the map, so an ended pair's node takes the
    // new key without an allocation. Deliver reset it before storing it, and the failed find above
    // means the insert accepts it.
    auto node = std::move(_spare.back());
    _spare.pop_back();
    node.key() = key;
    return _pairs.insert(std::move(node)).position->second;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    auto* ca = PhysicsWorld::ColliderOf(contact->GetFixtureA());
    auto* cb = PhysicsWorld::ColliderOf(contact->GetFixtureB());
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    Pair& pair = PairOf(KeyOf(ca, cb));
    if (pair.entered && pair.touching == 0 && pair.trigger != trigger) {
        // Rebuilt as the other kind (a collider became or stopped being a trigger): end the old contact.
        _queued.Add(Phase::EXIT, pair.trigger, pair.sides);
        // Also clears entered, so the code below starts the pair anew and queues its enter after
        // the exit.
        Reset(pair);
    }
    if (!pair.entered) {
        // Side a is the lower id, whichever fixture Box2D calls A; AddContactData therefore has to
        // compare the two.
        pair.sides = ca->InstanceId() < cb->InstanceId() ? SidesOf(ca, cb) : SidesOf(cb, ca);
        pair.handlersAt = UINT64_MAX;
    }
    // Each touching pair of fixtures counts by itself, but only the first makes an enter. A pair
    // that was at zero with entered still set goes on without a new one.
    pair.touching++;
    pair.contacts.push_back(contact);
    if (pair.entered) return;
    pair.entered = true;
    pair.trigger = trigger;
    pair.enteredStep = _step;
    // An enter nobody handles is dropped, but the pair is already recorded, so its stays and exit
    // can still come.
    if (!Wanted(Phase::ENTER, trigger, HandlersOf(pair.sides))) return;
    Event& event = _queued.Add(Phase::ENTER, trigger, pair.sides);
    if (!trigger) AddContactData(event, contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    auto it = _pairs.find(
        KeyOf(PhysicsWorld::ColliderOf(contact->GetFixtureA()), PhysicsWorld::ColliderOf(contact->GetFixtureB())));
    // After Clear, a contact that still exists can end without having an entry here.
    if (it == _pairs.end()) return;
    std::erase(it->second.contacts, contact);
    it->second.touching--; // at zero the pair ends after the step, unless its fixtures touch again first
}

void ContactTracker::AddContactData(Event& event, b2Contact* contact) const {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    bool aIsFixtureA = PhysicsWorld::ColliderOf(contact->GetFixtureA()) == event.sides.a.collider.get();
    b2Vec2 normal = aIsFixtureA ? -manifold.normal : manifold.normal; // Box2D's runs from fixture A to B
    // A pair with several contacts calls this once for each on the same event: the points add up,
    // and a contact that finds none there yet sets the velocity.
    bool first = event.points.empty();
    int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i)
        event.points.push_back(
            {{manifold.points[i].x, manifold.points[i].y}, {normal.x, normal.y}, manifold.separations[i]});
    if (!first) return;
    b2Body* bodyA = (aIsFixtureA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* bodyB = (aIsFixtureA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    b2Vec2 at = count > 0 ? manifold.points[0] : bodyA->GetWorldCenter();
    // Taken at the contact point, so spin counts too. With a at rest and b moving at (-3, 0)
    // without spin, this is (-3, 0).
    b2Vec2 relative = bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at);
    event.relativeVelocity = {relative.x, relative.y};
}

void ContactTracker::Deliver() {
    std::swap(_queued, _delivering); // the queued enters first; the other list's slots queue the next step's
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& pair = it->second;
        // Reached only if no fixtures of the pair touched again in time. The event copies the
        // sides before the node is reset.
        if (pair.touching == 0) {
            _delivering.Add(Phase::EXIT, pair.trigger, pair.sides);
            auto node = _pairs.extract(it++);
            Reset(node.mapped());
            _spare.push_back(std::move(node));
            continue;
        }
        // Never empty here: contacts grows and shrinks together with touching, which is above
        // zero.
        b2Contact* any = pair.contacts.front();
        bool awake = any->GetFixtureA()->GetBody()->IsAwake() || any->GetFixtureB()->GetBody()->IsAwake();
        // A pair begun in step 5 gets its enter in that step's delivery and its first stay in step
        // 6's. While both bodies sleep there is no stay.
        if (pair.enteredStep != _step && awake) {
            // Taken again after a change of the hierarchy only. Until the frame's end frees them, destroyed
            // components still count: their events find no live handler.
            if (const uint64_t hierarchy = GameObject::HierarchyChange(); pair.handlersAt != hierarchy) {
                pair.handlers = HandlersOf(pair.sides);
                pair.handlersAt = hierarchy;
            }
            if (Wanted(Phase::STAY, pair.trigger, pair.handlers)) {
                Event& event = _delivering.Add(Phase::STAY, pair.trigger, pair.sides);
                if (!pair.trigger)
                    for (auto* contact : pair.contacts) AddContactData(event, contact);
            }
        }
        ++it;
    }
    // Raised before the handlers run: a contact that one of them starts belongs to the next step,
    // and would otherwise get an enter and a stay in the same delivery.
    ++_step;
    // From here on handlers run: they may change the world, and the events hold what they name. The list is
    // taken out while they run, so that nothing they do to the tracker touches it.
    EventList delivering = std::move(_delivering);
    // Moving a number only copies it, so the emptied list would still claim slots it no longer
    // has.
    _delivering.count = 0;
    auto live = [](const Side& side) { return side.collider->IsActiveAndEnabled(); };
    for (size_t i = 0; i < delivering.count; ++i) {
        Event& event = delivering.events[i];
        const Sides& sides = event.sides;
        if (!sides.a.collider || !sides.b.collider) continue;
        // An earlier handler may have disabled a collider, which stops its enters and stays; exits
        // still go out, so that handlers that saw the enter learn of the end.
        if (event.phase != Phase::EXIT && !(live(sides.a) && live(sides.b))) continue;
        Dispatch(event);
    }
    delivering.Release();
    _delivering = std::move(delivering);
}

void ContactTracker::Dispatch(Event& event) {
    const Sides& sides = event.sides;
    const Side* self = &sides.a;
    const Side* other = &sides.b;
    if (event.trigger) {
        for (int turn = 0; turn < 2; ++turn, std::swap(self, other)) {
            Collider2D& collider = *other->collider;
            GameObject *object = self->object.get(), *body = self->bodyObject.get();
            switch (event.phase) {
            case Phase::ENTER:
                CallSide<ITriggerEnter2DHandler>(object, body, TRIGGER_ENTER,
                                                 [&](auto& h) { h.OnTriggerEnter2D(collider); });
                break;
            case Phase::STAY:
                CallSide<ITriggerStay2DHandler>(object, body, TRIGGER_STAY,
                                                [&](auto& h) { h.OnTriggerStay2D(collider); });
                break;
            case Phase::EXIT:
                CallSide<ITriggerExit2DHandler>(object, body, TRIGGER_EXIT,
                                                [&](auto& h) { h.OnTriggerExit2D(collider); });
                break;
            }
        }
        return;
    }
    // The points are moved in, not copied. An exit carries no points and a zero velocity, as Add
    // left them.
    Collision2D collision{self->collider.get(), self->rigidbody.get(),   other->collider.get(), other->rigidbody.get(),
                          other->object.get(),  std::move(event.points), event.relativeVelocity};
    for (int turn = 0; turn < 2; ++turn, std::swap(self, other)) {
        if (turn == 1) { // the same contact seen from b
            collision = {self->collider.get(),           self->rigidbody.get(), other->collider.get(),
                         other->rigidbody.get(),         other->object.get(),   std::move(collision.contacts),
                         collision.relativeVelocity * -1};
            // Seen from b the normals point the other way: (0, 1) becomes (0, -1).
            for (auto& point : collision.contacts) point.normal = point.normal * -1;
        }
        GameObject *object = self->object.get(), *body = self->bodyObject.get();
        switch (event.phase) {
        case Phase::ENTER:
            CallSide<ICollisionEnter2DHandler>(object, body, COLLISION_ENTER,
                                               [&](auto& h) { h.OnCollisionEnter2D(collision); });
            break;
        case Phase::STAY:
            CallSide<ICollisionStay2DHandler>(object, body, COLLISION_STAY,
                                              [&](auto& h) { h.OnCollisionStay2D(collision); });
            break;
        case Phase::EXIT:
            CallSide<ICollisionExit2DHandler>(object, body, COLLISION_EXIT,
                                              [&](auto& h) { h.OnCollisionExit2D(collision); });
            break;
        }
    }
    event.points = std::move(collision.contacts); // the storage goes back to the event's slot
}

void ContactTracker::Clear() {
    // Pairs dropped here get no exit call. A delivery already running goes on, because Deliver
    // holds its list locally.
    _pairs.clear();
    _spare.clear();
    _queued.Release();
    _delivering.Release();
}

} // namespace engine
