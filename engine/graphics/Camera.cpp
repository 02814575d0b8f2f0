/*
 * Converts points between the world and the screen for a tilted orthographic view, and hands a
 * fresh image to the handlers on the camera's object. Both conversions use the same scale, screen
 * height over twice the orthographic size, so the size and the height must not be zero.
 */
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
    // On a screen 1080 pixels high with size 5, a world unit is 1080 / 2 / 5 = 108 pixels, across
    // as well as up.
    const float pixelsPerUnit = screen.y / 2 / _orthographicSize;
    return {screen.x / 2 + local.x * pixelsPerUnit, screen.y / 2 + up * pixelsPerUnit, ahead};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const Vector2 size = Screen::Get().Size();
    const float unitsPerPixel = 2 * _orthographicSize / size.y;
    const float x = (screen.x - size.x / 2) * unitsPerPixel;
    const float up = (screen.y - size.y / 2) * unitsPerPixel;
    // Along the view ray: `ahead` units in front of the camera's plane, mapped into the world.
    const float pitch = _pitch * DEG_TO_RAD;
    auto along = [&](float ahead) {
        return GetTransform().TransformPoint(
            {x, up * std::cos(pitch) - ahead * std::sin(pitch), up * std::sin(pitch) + ahead * std::cos(pitch)});
    };
    // The ray is linear in `ahead`, so two samples give the change of z per unit. Starting at z =
    // -10 with dz = 1, it meets z = 0 at ahead = 10.
    const Vector3 onCamera = along(0);
    const float dz = along(1).z - onCamera.z;
    if (std::abs(dz) < 1e-6f) return onCamera;
    return along(-onCamera.z / dz);
}

RenderImage Camera::Render() const {
    RenderImage image;
    for (auto* handler : Owner().GetComponents<IRenderImageHandler>()) handler->OnRenderImage(image);
    return image;
}

} // namespace engine
