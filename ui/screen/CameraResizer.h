#pragma once
#include "engine/Component.h"

namespace Library::Fitting {

// Widens the view of its camera on screens narrower than 3:2: orthographic size 7 there; on
// wider screens (3:2 itself too) the camera keeps its own.
class CameraResizer : public engine::Component {
public:
    static constexpr float MIN_RATIO = 1.5f;
    static constexpr float NARROW_SIZE = 7;

protected:
    void Awake() override;
};

} // namespace Library::Fitting
