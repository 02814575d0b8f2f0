#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

// What a pointer ray hit: the object, and where it stands in the drawing order. Results compare
// by priority (which raycaster), then the sort order, then the depth; higher is on top.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{};
    int priority = 0;  // 0 for the UI canvases; world raycasters use lower values
    int sortOrder = 0; // the canvas's (or sorting layer's) order
    int depth = 0;     // drawing order inside the sort order

    bool IsValid() const { return static_cast<bool>(gameObject); }
    bool IsAbove(const RaycastResult& other) const;
};

// A source of pointer hits beside the UI canvases, such as sprites of the 2D world, added to
// the event system.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    virtual void Raycast(Vector2 screen, std::vector<RaycastResult>& hits) const = 0;
};

} // namespace engine
