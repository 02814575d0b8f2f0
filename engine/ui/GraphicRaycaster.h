#pragma once
#include "engine/ui/RaycastResult.h"

namespace engine {

// Hits the raycast targets of every canvas: enabled graphics marked as raycast targets whose
// shown rectangle holds the point at a location the graphic takes (IsRaycastLocationValid),
// outside any mask that clips it away, under no canvas group that lets touches through. Inactive
// objects and disabled canvases are passed over with everything below them. Depth follows the drawing order: children
// above their parent, later siblings above earlier ones, across the loaded scenes in order.
class GraphicRaycaster final : public IPointerRaycaster {
public:
    void Raycast(Vector2 screen, std::vector<RaycastResult>& hits) const override;
};

} // namespace engine
