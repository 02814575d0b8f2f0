#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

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
class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Pitch() const { return _pitch; }
    void SetPitch(float degrees) { _pitch = degrees; }

    // Renders one image: the IRenderImageHandler components of its object, in order.
    RenderImage Render() const;

private:
    float _orthographicSize = 5;
    float _pitch = 0;
};

} // namespace engine
