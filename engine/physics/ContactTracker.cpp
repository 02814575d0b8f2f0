#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<T> Hold(T* object) {
    if (!object) return nullptr;
    return std::static_pointer_cast<T>(object->weak_from_this().lock());
}

std::pair<int, int> KeyOf(Collider2D* a, Collider2D* b) {
    return std::minmax(a->InstanceId(), b->InstanceId());
}

// Calls `call` on every active and enabled component of `object` that implements H.
template <class H, class F>
void CallHandlers(GameObject* object, F&& call) {
    if (!object) return;
    const size_t count = object->Components().size(); // components added by a handler wait
    for (size_t i = 0; i < count && i < object->Components().size(); ++i) {
        auto component = object->Components()[i];
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component.get())) call(*handler);
    }
}

} // namespace

ContactTracker::Side ContactTracker::SideOf(Collider2D* collider) {
    Side side{Hold(collider), Hold(collider->GetGameObject()), Hold(collider->AttachedRigidbody()), nullptr};
    if (side.rigidbody) side.bodyObject = Hold(side.rigidbody->GetGameObject());
    return side;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    auto* ca = PhysicsWorld::ColliderOf(contact->GetFixtureA());
    auto* cb = PhysicsWorld::ColliderOf(contact->GetFixtureB());
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    auto* first = ca->InstanceId() < cb->InstanceId() ? ca : cb;
    auto* second = first == ca ? cb : ca;
    Pair& pair = _pairs[KeyOf(ca, cb)];
    if (pair.entered && pair.touching == 0 && pair.trigger != trigger) {
        // Rebuilt as the other kind (a collider became or stopped being a trigger): end the old contact.
        _queued.push_back(MakeEvent(Phase::EXIT, pair));
        pair = Pair{};
    }
    pair.a = SideOf(first);
    pair.b = SideOf(second);
    pair.touching++;
    pair.contacts.push_back(contact);
    if (pair.entered) return;
    pair.entered = true;
    pair.trigger = trigger;
    pair.enteredStep = _step;
    Event event = MakeEvent(Phase::ENTER, pair);
    if (!trigger) AddContactData(event, contact);
    _queued.push_back(std::move(event));
}

void ContactTracker::EndContact(b2Contact* contact) {
    auto it = _pairs.find(KeyOf(PhysicsWorld::ColliderOf(contact->GetFixtureA()),
                                PhysicsWorld::ColliderOf(contact->GetFixtureB())));
    if (it == _pairs.end()) return;
    std::erase(it->second.contacts, contact);
    it->second.touching--; // at zero the pair ends after the step, unless its fixtures touch again first
}

ContactTracker::Event ContactTracker::MakeEvent(Phase phase, const Pair& pair) const {
    return Event{phase, pair.trigger, pair.a, pair.b, {}, {}};
}

void ContactTracker::AddContactData(Event& event, b2Contact* contact) const {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    bool aIsFixtureA = PhysicsWorld::ColliderOf(contact->GetFixtureA()) == event.a.collider.get();
    b2Vec2 normal = aIsFixtureA ? -manifold.normal : manifold.normal; // Box2D's runs from fixture A to B
    bool first = event.points.empty();
    int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i)
        event.points.push_back({{manifold.points[i].x, manifold.points[i].y}, {normal.x, normal.y}, manifold.separations[i]});
    if (!first) return;
    b2Body* bodyA = (aIsFixtureA ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* bodyB = (aIsFixtureA ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    b2Vec2 at = count > 0 ? manifold.points[0] : bodyA->GetWorldCenter();
    b2Vec2 relative = bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at);
    event.relativeVelocity = {relative.x, relative.y};
}

void ContactTracker::Deliver() {
    std::vector<Event> events = std::move(_queued);
    _queued.clear();
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Pair& pair = it->second;
        if (pair.touching == 0) {
            events.push_back(MakeEvent(Phase::EXIT, pair));
            it = _pairs.erase(it);
            continue;
        }
        b2Contact* any = pair.contacts.front();
        bool awake = any->GetFixtureA()->GetBody()->IsAwake() || any->GetFixtureB()->GetBody()->IsAwake();
        if (pair.enteredStep != _step && awake) {
            Event event = MakeEvent(Phase::STAY, pair);
            if (!pair.trigger)
                for (auto* contact : pair.contacts) AddContactData(event, contact);
            events.push_back(std::move(event));
        }
        ++it;
    }
    ++_step;
    // From here on handlers run: they may change the world, and the events hold what they name.
    auto live = [](const Side& side) { return side.collider && side.collider->IsActiveAndEnabled(); };
    for (const auto& event : events) {
        if (!event.a.collider || !event.b.collider) continue;
        if (event.phase != Phase::EXIT && !(live(event.a) && live(event.b))) continue;
        Dispatch(event, event.a, event.b, 1);
        Dispatch(event, event.b, event.a, -1);
    }
}

void ContactTracker::Dispatch(const Event& event, const Side& self, const Side& other, float sign) const {
    GameObject* receivers[] = {self.object.get(), self.bodyObject != self.object ? self.bodyObject.get() : nullptr};
    if (event.trigger) {
        Collider2D& collider = *other.collider;
        for (auto* receiver : receivers) {
            switch (event.phase) {
            case Phase::ENTER:
                CallHandlers<ITriggerEnter2DHandler>(receiver, [&](auto& h) { h.OnTriggerEnter2D(collider); });
                break;
            case Phase::STAY:
                CallHandlers<ITriggerStay2DHandler>(receiver, [&](auto& h) { h.OnTriggerStay2D(collider); });
                break;
            case Phase::EXIT:
                CallHandlers<ITriggerExit2DHandler>(receiver, [&](auto& h) { h.OnTriggerExit2D(collider); });
                break;
            }
        }
        return;
    }
    Collision2D collision{self.collider.get(), self.rigidbody.get(), other.collider.get(), other.rigidbody.get(),
                          other.object.get(), event.points, event.relativeVelocity * sign};
    for (auto& point : collision.contacts) point.normal = point.normal * sign;
    for (auto* receiver : receivers) {
        switch (event.phase) {
        case Phase::ENTER:
            CallHandlers<ICollisionEnter2DHandler>(receiver, [&](auto& h) { h.OnCollisionEnter2D(collision); });
            break;
        case Phase::STAY:
            CallHandlers<ICollisionStay2DHandler>(receiver, [&](auto& h) { h.OnCollisionStay2D(collision); });
            break;
        case Phase::EXIT:
            CallHandlers<ICollisionExit2DHandler>(receiver, [&](auto& h) { h.OnCollisionExit2D(collision); });
            break;
        }
    }
}

void ContactTracker::Clear() {
    _pairs.clear();
    _queued.clear();
}

} // namespace engine
