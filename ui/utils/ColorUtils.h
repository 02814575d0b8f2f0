#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace Library::Utils {

// A colour of four byte channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// Colours from packed 0xRRGGBBAA values (red in the top byte, alpha in the low byte).
class ColorUtils {
public:
    static engine::Color CreateColor(uint32_t color);
};

} // namespace Library::Utils
