#include "engine/graphics/Camera.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (auto* object : GameObject::FindGameObjectsWithTag(MAIN_CAMERA_TAG))
        for (auto* camera : object->GetComponents<Camera>())
            if (camera->Enabled()) return camera;
    return nullptr;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // In the camera's own frame, then tilted by the pitch: up is (0, cos, sin), ahead (0, -sin, cos).
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    const float pitch = _pitch * DEG_TO_RAD;
    const float up = local.y * std::cos(pitch) + local.z * std::sin(pitch);
    const float ahead = -local.y * std::sin(pitch) + local.z * std::cos(pitch);
    const Vector2 screen = Screen::Get().Size();
    const float pixelsPerUnit = screen.y / 2 / _orthographicSize;
    return {screen.x / 2 + local.x * pixelsPerUnit, screen.y / 2 + up * pixelsPerUnit, ahead};
}

RenderImage Camera::Render() const {
    RenderImage image;
    for (auto* handler : Owner().GetComponents<IRenderImageHandler>()) handler->OnRenderImage(image);
    return image;
}

} // namespace engine
