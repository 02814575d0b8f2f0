#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// What a camera's image passes through before it is shown: the materials that drew it, in order.
struct RenderImage {
    std::vector<std::string> materials; // empty: copied unchanged
};

// Told of every image the camera of its object renders; it may draw it through a material.
class IRenderImageHandler {
public:
    virtual ~IRenderImageHandler() = default;
    virtual void OnRenderImage(RenderImage& image) = 0;
};

// A camera looking along its object's forward axis: orthographic (size = half the view's height
// in world units) and tilted about x by its pitch (degrees; the transform itself turns about z).
// The scene's main camera is the one on an object tagged "MainCamera"; the window shows the world
// through it.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The first enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Pitch() const { return _pitch; }
    void SetPitch(float degrees) { _pitch = degrees; }

    // Where a world point is on the screen (pixels, origin bottom-left, the view's middle at the
    // screen's), and in z how far it lies ahead of the camera along its view.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The point of the world's plane z = 0 that shows at this screen point (its inverse there); for
    // a view running along that plane, the point on the camera's own plane.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    // Renders one image: the IRenderImageHandler components of its object, in order.
    RenderImage Render() const;

private:
    float _orthographicSize = 5;
    float _pitch = 0;
};

} // namespace engine
