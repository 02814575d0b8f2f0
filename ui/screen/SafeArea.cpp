/*
 * Turns the safe area from pixels into anchor fractions, so the rectangle follows it whatever its
 * parent's size; Update repeats this by polling the orientation.
 */
#include "ui/screen/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Library::Fitting {

void SafeArea::UpdateSaveArea() {
    auto* myRect = GetComponent<engine::RectTransform>();
    if (!myRect) return;
    const auto& screen = engine::Screen::Get();
    const engine::Rect safe = screen.SafeArea();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    // On a 2400x1080 screen whose safe area starts at x 120 and is 2160 wide and full height, the
    // anchors become (0.05, 0) and (0.95, 1).
    myRect->SetAnchors({safe.x / width, safe.y / height},
                       {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

void SafeArea::Update() {
    const auto orientation = engine::Screen::Get().Orientation();
    // In other orientations the anchors stay as last computed.
    if (orientation == engine::DeviceOrientation::LandscapeLeft ||
        orientation == engine::DeviceOrientation::LandscapeRight)
        UpdateSaveArea();
}

} // namespace Library::Fitting
