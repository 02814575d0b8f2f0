/*
 * Unpacks a 32-bit colour into floats by dividing each byte by 255, so 0x80 becomes about 0.502.
 */
#include "ui/utils/ColorUtils.h"

namespace Library::Utils {

engine::Color ColorUtils::CreateColor(uint32_t color) {
    auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Library::Utils
