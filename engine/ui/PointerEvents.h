#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// The state of one pointer (finger or mouse) as the event system sees it, handed to the
// handlers; one per pointer, renewed at each press but for the click time and count (a series
// of clicks spans presses). Handlers may change it: setting `delta` to zero hides the movement
// from later handlers, resetting `pointerDrag` ends the drag without an end-drag event.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{};           // screen pixels, origin bottom-left
    Vector2 delta{};              // movement since the previous event
    Vector2 pressPosition{};      // where the press began
    float clickTime = 0;          // unscaled time of the last click
    int clickCount = 0;           // clicks in a quick series
    Ref<GameObject> pointerPress; // the object that took the press (pointer down, else click)
    Ref<GameObject> pointerClick; // the object that will take the click
    Ref<GameObject> pointerDrag;  // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
};

// Handler interfaces: a component implements those it wants. An event goes to the hit object, or
// to its nearest parent with an active, enabled component that handles it; every such component
// on that object gets the call.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release over the same click handler, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// The drag events go to the nearest object at the press that handles any of the three.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace engine
