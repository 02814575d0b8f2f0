#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Library::Fitting {

// Keeps its camera behind a followed object, after every per-frame update: tilted by
// RotationAngleX degrees about x, Distance units back along its view and OffsetY above the
// object. Following nothing, the camera stays put.
class CameraFollow : public engine::Component {
public:
    // Editor values.
    float RotationAngleX = 0;
    int Distance = 10;
    float OffsetY = 0;

    void Follow(engine::GameObject& following) { _following = &following; }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _following;
};

} // namespace Library::Fitting
