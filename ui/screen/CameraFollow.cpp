/*
 * Recomputes the camera's position and pitch from the followed object on each late update, with no
 * smoothing and nothing carried over between frames.
 */
#include "ui/screen/CameraFollow.h"

#include <cmath>

#include "engine/Math.h"
#include "engine/graphics/Camera.h"

namespace Library::Fitting {

void CameraFollow::LateUpdate() {
    auto* following = _following.Get();
    if (!following) return;
    const float angle = RotationAngleX * engine::DEG_TO_RAD;
    const engine::Vector3 point = following->GetTransform().Position() + engine::Vector3(0, OffsetY, 0);
    // (0, 0, -Distance) turned about x by the angle.
    const auto back = static_cast<float>(-Distance);
    // With Distance 10 and 30 degrees, back is -10 and the offset is (0, 5, -8.66); at 90 degrees
    // the camera sits straight above the point.
    const engine::Vector3 offset(0, -back * std::sin(angle), back * std::cos(angle));
    GetTransform().SetPosition(point + offset);
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetPitch(RotationAngleX);
}

} // namespace Library::Fitting
