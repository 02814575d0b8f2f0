#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// How a root canvas scales to screens other than its design: its layout is in units of the
// reference resolution, and the canvas is scaled as a whole so that the reference rectangle fits
// the screen (the smaller of the two ratios), so nothing laid out in it is ever off the screen;
// the canvas's rectangle is the screen's size in those units. On a canvas that is not a root it
// does nothing. A new reference keeps the anchored positions of what is laid out below; the
// scaler itself belongs on the canvas before its layout (as it is made), being part of it.
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    // Sizes of 0 or less throw std::invalid_argument (and change nothing).
    void SetReferenceResolution(Vector2 resolution);

    // Screen pixels per canvas unit on the current screen.
    float ScaleFactor() const;

private:
    Vector2 _referenceResolution{800, 600};
};

} // namespace engine
