#include "engine/graphics/Camera.h"

#include "engine/GameObject.h"

namespace engine {

RenderImage Camera::Render() const {
    RenderImage image;
    for (auto* handler : Owner().GetComponents<IRenderImageHandler>()) handler->OnRenderImage(image);
    return image;
}

} // namespace engine
