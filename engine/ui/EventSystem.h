#pragma once
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Turns the frame's pointer changes (from Input) into pointer events for the topmost object
// under each pointer, in its Update, after the components' Update.
//
// Press: pointer down to the nearest handler from the hit object up; that object, or else the
// nearest click handler, is the pressed object. The nearest click handler and the nearest drag
// handler are noted.
// Move: once the pointer is farther from the press than the drag threshold, begin drag goes to
// the drag handler (a pressed object other than it gets its pointer up now and clicks no more);
// from then on every move sends drag.
// Release: pointer up to the pressed object; a click to the noted click handler when no drag
// began and the nearest click handler at the release point is the same; end drag after a drag.
class EventSystem final : public IEngineModule {
public:
    static constexpr int ORDER = -100;
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10; // pixels
    static constexpr float MULTI_CLICK_INTERVAL = 0.3f; // seconds between clicks of a series

    explicit EventSystem(Engine& engine);
    static EventSystem& Current();

    // Everything hit at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    // The topmost hit, or an invalid result.
    RaycastResult Raycast(Vector2 screen) const;
    // Adds a source of hits beside the canvases; it must stay alive until removed.
    void AddRaycaster(const IPointerRaycaster& raycaster);
    void RemoveRaycaster(const IPointerRaycaster& raycaster);

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    // A pointer's event data, kept after its release until it is pressed again; nullptr for a
    // pointer never pressed.
    const PointerEventData* PointerData(int pointerId) const;

    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    void Press(Pointer& pointer, Vector2 screen);
    void Move(Pointer& pointer, Vector2 screen);
    void Release(Pointer& pointer, Vector2 screen);

    Engine& _engine;
    GraphicRaycaster _graphics;
    std::vector<const IPointerRaycaster*> _raycasters;
    std::map<int, Pointer> _pointers;
    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;
};

} // namespace engine
