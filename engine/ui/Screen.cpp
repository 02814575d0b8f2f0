#include "engine/ui/Screen.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Screen& Screen::Get() { return Engine::Current().Module<Screen>(); }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("Screen size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    std::vector<GameObject*> canvases;
    for (auto* canvas : GameObject::FindObjectsOfType<Canvas>(true))
        if (canvas->IsRootCanvas()) canvases.push_back(canvas->GetGameObject());
    RectTransform::KeepAnchoredPositions(canvases, [&] {
        _width = width;
        _height = height;
    });
}

} // namespace engine
