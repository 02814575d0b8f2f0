#pragma once
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/utils/ColorUtils.h"

namespace Library::Utils {

// Screen, colour and hierarchy helpers of the views.
class ViewUtils {
public:
    // Half the visible height of the reference 16:9 landscape screen, in world units.
    static constexpr float BaseScreenHalfHeight = 6.4f;

    // max(height / width / (16/9), 1) x 6.4 for the engine's screen: 6.4 unless the screen is
    // narrower than 9:16.
    static float ScreenHalfHeight();
    // A colour of byte channels from a packed 0xRRGGBBAA value.
    static Color32 NewColor(uint32_t aCol);
    // The width of the label's text on one line: the sum of its characters' advances at the
    // label's font size (no wrapping, rich-text tags counted as characters).
    static float GetOneLineTextWidth(const engine::Text& label);
    // Depth first in child order, the parent itself first; inactive objects count too.
    static engine::GameObject* FindInChildren(engine::Transform& parent, const std::string& name);
};

} // namespace Library::Utils
