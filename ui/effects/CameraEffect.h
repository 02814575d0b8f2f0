#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Library::Effects {

// A camera image effect: once animated, every image the camera renders is drawn through the
// material, while the effect's rectangle slides out to 4 screen widths over 2 s and jumps back.
class CameraEffect : public engine::Component, public engine::IRenderImageHandler {
public:
    static constexpr float SLIDE_DURATION = 2;

    std::string _targetMat; // editor value: the material's name
    bool _render = false;   // editor value; set by Animate

    // Draws through the material from now on; the slide starts `delay` seconds after the call.
    void Animate(float delay);
    void OnRenderImage(engine::RenderImage& image) override;

protected:
    void Awake() override;

private:
    engine::Vector2 startPos;
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace Library::Effects
