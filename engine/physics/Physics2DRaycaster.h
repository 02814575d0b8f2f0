#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Lets pointers reach objects of the 2D world through their colliders: while enabled, the event
// system asks it for the colliders under a screen point (mapped to the world by ScreenToWorld),
// on the layers of `eventMask`. World hits lie below every UI canvas.
class Physics2DRaycaster : public Component, public IPointerRaycaster {
public:
    static constexpr int PRIORITY = -1; // below the canvases' 0

    int eventMask = LayerMask::EVERYTHING;
    // Screen pixels to world units; by default through the Camera on the raycaster's own object, and
    // without one a unit a pixel with the origin at the screen's centre.
    std::function<Vector2(Vector2)> ScreenToWorld;

    void Raycast(Vector2 screen, std::vector<RaycastResult>& hits) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
