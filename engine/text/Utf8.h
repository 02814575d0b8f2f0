#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Appends the code point's UTF-8 bytes (1 to 4; the caller passes a valid code point).
void AppendUtf8(std::string& out, uint32_t codePoint);

} // namespace engine
