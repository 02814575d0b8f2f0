#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::RootOf(const GameObject& object) {
    const Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Canvas& root = *RootOf(Owner());
    return root.GetTransform().TransformPoint(screen - Screen::Get().Size() / 2);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Canvas& root = *RootOf(Owner());
    return root.GetTransform().InverseTransformPoint(world).XY() + Screen::Get().Size() / 2;
}

} // namespace engine
