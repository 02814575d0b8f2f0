/*
 * Finds the root canvas by climbing the parents and converts between screen pixels and world space
 * through the root's transform and scale. The conversions use RootOf without a null check, as the
 * climb starts at the object that carries this canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (const GameObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas* Canvas::RootOf(const GameObject& object) {
    const Canvas* root = nullptr;
    // The climb goes on past a match, so the last one found is the topmost.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = *RootOf(Owner());
    auto* scaler = root.GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

Rect Canvas::RootRect() const {
    const Vector2 size = Screen::Get().Size() / ScaleFactor();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    const Canvas& root = *RootOf(Owner());
    // On a 1600x1200 screen at scale 2, pixel (1200, 600) becomes (200, 0) in the root's space.
    return root.GetTransform().TransformPoint((screen - Screen::Get().Size() / 2) / ScaleFactor());
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    const Canvas& root = *RootOf(Owner());
    return root.GetTransform().InverseTransformPoint(world).XY() * ScaleFactor() + Screen::Get().Size() / 2;
}

} // namespace engine
