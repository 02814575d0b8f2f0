#pragma once
#include <cstdint>

#include "engine/Math.h"

namespace Library::Utils {

// Colours from packed 0xRRGGBBAA values (red in the top byte, alpha in the low byte).
class ColorUtils {
public:
    static engine::Color CreateColor(uint32_t color);
};

} // namespace Library::Utils
