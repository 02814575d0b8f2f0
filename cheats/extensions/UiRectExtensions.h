#pragma once
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
}

namespace Core::Cheats {

// Sizes and positions of UI rectangles. The size meant is the one set on the rectangle directly
// (its size delta), which is its width and height when its anchors meet in one point.
class UiRectExtensions {
public:
    static void SetWidth(engine::RectTransform& tr, float width);
    static void SetHeight(engine::RectTransform& tr, float height);
    static void SetLocalX(engine::RectTransform& tr, float x);
    static void SetLocalY(engine::RectTransform& tr, float y);
    static void SetLocalZ(engine::RectTransform& tr, float z);
    // Adds the shift to the local position (z unchanged).
    static void Shift(engine::RectTransform& tr, engine::Vector2 shift);
    // The rectangle in its own space. The headless engine draws at whole pixels already, so a canvas
    // on the same object snaps nothing further.
    static engine::Rect GetPixelRect(const engine::RectTransform& tr);
    static engine::Vector2 GetPixelSize(const engine::RectTransform& tr);
    static float GetPixelWidth(const engine::RectTransform& tr);
    static float GetPixelHeight(const engine::RectTransform& tr);
};

} // namespace Core::Cheats
