/*
 * Helpers that change one part of a rectangle's size or local position by reading the current
 * value and writing it back with the rest kept. The size setters work on SizeDelta while the pixel
 * getters read LocalRect, so the two are not interchangeable.
 */
#include "cheats/extensions/UiRectExtensions.h"

#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Core::Cheats {

void UiRectExtensions::SetWidth(engine::RectTransform& tr, float width) { tr.SetSizeDelta({width, tr.SizeDelta().y}); }

void UiRectExtensions::SetHeight(engine::RectTransform& tr, float height) {
    tr.SetSizeDelta({tr.SizeDelta().x, height});
}

void UiRectExtensions::SetLocalX(engine::RectTransform& tr, float x) {
    auto& transform = tr.GetTransform();
    auto p = transform.LocalPosition();
    transform.SetLocalPosition({x, p.y, p.z});
}

// CheatsWindow scrolls its content with this. It sets the transform's local position, not the
// anchored position that the layout code uses for sections.
void UiRectExtensions::SetLocalY(engine::RectTransform& tr, float y) {
    auto& transform = tr.GetTransform();
    auto p = transform.LocalPosition();
    transform.SetLocalPosition({p.x, y, p.z});
}

void UiRectExtensions::SetLocalZ(engine::RectTransform& tr, float z) {
    auto& transform = tr.GetTransform();
    auto p = transform.LocalPosition();
    transform.SetLocalPosition({p.x, p.y, z});
}

// Relative to the present position, unlike the setters above: (10, 5) shifted by (3, -2) becomes
// (13, 3), with z kept.
void UiRectExtensions::Shift(engine::RectTransform& tr, engine::Vector2 shift) {
    auto& transform = tr.GetTransform();
    auto p = transform.LocalPosition();
    transform.SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
}

engine::Rect UiRectExtensions::GetPixelRect(const engine::RectTransform& tr) { return tr.LocalRect(); }

engine::Vector2 UiRectExtensions::GetPixelSize(const engine::RectTransform& tr) {
    const engine::Rect rect = GetPixelRect(tr);
    return {rect.width, rect.height};
}

float UiRectExtensions::GetPixelWidth(const engine::RectTransform& tr) { return GetPixelRect(tr).width; }
float UiRectExtensions::GetPixelHeight(const engine::RectTransform& tr) { return GetPixelRect(tr).height; }

} // namespace Core::Cheats
