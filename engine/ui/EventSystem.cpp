/*
 * Turns the frame's pointer changes into calls on the handlers of the objects hit. Press finds the
 * objects that may take the press, the click and the drag and stores them in the pointer's data;
 * Move turns the press into a drag once it has gone far enough; Release ends both and decides on
 * the click. An object is chosen by climbing from the topmost hit to the nearest one with a
 * fitting handler.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// A null or inactive object gives an empty list, so callers need not check whether there is a
// target. Disabled components are left out, which lets the search for a handler pass on to the
// parents.
template <class H>
std::vector<H*> HandlersOn(GameObject* object) {
    std::vector<H*> out;
    if (!object || !object->ActiveInHierarchy()) return out;
    for (const auto& component : object->Components())
        if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->IsActiveAndEnabled())
            out.push_back(handler);
    return out;
}

// One of the listed interfaces is enough: an object with just an IEndDragHandler is found as the
// drag target.
template <class... H>
GameObject* NearestHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if ((!HandlersOn<H>(o).empty() || ...)) return o;
    return nullptr;
}

// The handlers are gathered before the first is called, so a callback that adds a component does
// not disturb the walk over the component list.
template <class H, class F>
void Execute(GameObject* object, F&& call) {
    for (auto* handler : HandlersOn<H>(object)) RunCallback([&] { call(*handler); });
}

} // namespace

EventSystem::EventSystem(Engine& engine) : _engine(engine) {
    // Made now rather than by the first raycast, which runs among the modules' updates.
    engine.Module<Screen>();
    engine.Module<Input>();
    _raycasters.push_back(&_graphics);
}

EventSystem& EventSystem::Current() { return Engine::Current().Module<EventSystem>(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    for (auto* raycaster : _raycasters) raycaster->Raycast(screen, hits);
    // Stable, so hits that rank equal stay in the order of the raycasters and of their reports.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.IsAbove(b); });
    return hits;
}

RaycastResult EventSystem::Raycast(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastResult{} : hits.front();
}

// Only the address is kept, so a raycaster must be removed before it is destroyed; adding it twice
// has no effect.
void EventSystem::AddRaycaster(const IPointerRaycaster& raycaster) {
    if (std::find(_raycasters.begin(), _raycasters.end(), &raycaster) == _raycasters.end())
        _raycasters.push_back(&raycaster);
}

void EventSystem::RemoveRaycaster(const IPointerRaycaster& raycaster) {
    // The built-in graphics raycaster cannot be removed.
    if (&raycaster != &_graphics) std::erase(_raycasters, &raycaster);
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::Update() {
    const auto changes = _engine.Module<Input>().FrameChanges();
    // Changes are replayed one by one, so a tap that begins and ends within a frame still clicks.
    for (const auto& change : changes) {
        // The first change of an id creates its entry, which outlives the release: the click count
        // and time carry over to the next press.
        Pointer& pointer = _pointers[change.pointerId];
        pointer.data.pointerId = change.pointerId;
        switch (change.kind) {
        case Input::PointerChange::Kind::Press: Press(pointer, change.position); break;
        case Input::PointerChange::Kind::Move: Move(pointer, change.position); break;
        case Input::PointerChange::Kind::Release: Release(pointer, change.position); break;
        }
    }
}

void EventSystem::Press(Pointer& pointer, Vector2 screen) {
    PointerEventData& data = pointer.data;
    pointer.down = true;
    data.position = data.pressPosition = screen;
    data.delta = {};
    data.dragging = false;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = data.pointerPressRaycast = Raycast(screen);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* down = NearestHandler<IPointerDownHandler>(hit);
    data.pointerClick = NearestHandler<IPointerClickHandler>(hit);
    data.pointerDrag = NearestHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
    // Without a down handler the click target counts as pressed, so that it still gets
    // OnPointerUp.
    data.pointerPress = down ? down : data.pointerClick.Get();
    Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Pointer& pointer, Vector2 screen) {
    PointerEventData& data = pointer.data;
    data.delta = screen - data.position;
    data.position = screen;
    data.pointerCurrentRaycast = Raycast(screen);
    // A pointer that is not down, or has not moved, only has its position and current hit updated.
    if (!pointer.down || data.delta == Vector2{}) return;
    // Measured from the press, not the last position, so small steps add up: with a threshold of
    // 10, three moves of 4 pixels in one direction start the drag at the third.
    if (!data.dragging && data.pointerDrag && Vector2::Distance(screen, data.pressPosition) >= _dragThreshold) {
        data.dragging = true;
        data.eligibleForClick = false;
        // When another object takes the drag, as a panel does from a button in it, the pressed one
        // gets its OnPointerUp now and is forgotten, or Release would send it again.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
        }
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that begins the drag also delivers the first OnDrag.
    if (data.dragging) Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(Pointer& pointer, Vector2 screen) {
    PointerEventData& data = pointer.data;
    pointer.down = false;
    data.delta = screen - data.position;
    data.position = screen;
    data.pointerCurrentRaycast = Raycast(screen);
    // Goes to the object pressed, even if the pointer has left it since.
    Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHere = NearestHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    // Handlers are compared, not hits: pressing a button's label and releasing on its image both
    // lead to the button and click it.
    if (data.eligibleForClick && clickHere && data.pointerClick.Get() == clickHere) {
        float now = _engine.GetTime().UnscaledTime();
        bool series = data.clickCount > 0 && now - data.clickTime < MULTI_CLICK_INTERVAL;
        // With an interval of 0.3, clicks at 1.0, 1.2 and 2.0 seconds count 1, 2 and 1.
        data.clickCount = series ? data.clickCount + 1 : 1;
        data.clickTime = now;
        Execute<IPointerClickHandler>(clickHere, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared last, since the handlers called above may still read these fields.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
}

} // namespace engine
