#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Appends the code point's UTF-8 bytes (1 to 4; the caller passes a valid code point).
void AppendUtf8(std::string& out, uint32_t codePoint);
// The number of characters (code points) of UTF-8 text: every byte that does not continue a sequence.
size_t Utf8Length(std::string_view text);

} // namespace engine
