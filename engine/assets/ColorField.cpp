/*
 * Reads a colour text into four channels from 0 to 1, checking its whole shape before any digit is
 * converted.
 */
#include "engine/assets/ColorField.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/DataFile.h"

namespace engine {

Color ParseColor(const std::string& text) {
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    bool hex = shaped;
    // The cast is needed because isxdigit is undefined for a negative char.
    for (size_t i = 1; hex && i < text.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!hex) throw DataError("", "", "'" + text + "' is not a colour: expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    // Two hex digits make one channel: in "#FF8000", channel(3) reads "80", which is 128 / 255 or
    // about 0.5.
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

void from_json(const nlohmann::json& json, Color& color) {
    if (!json.is_string()) throw DataError("", "", std::string("expected a colour text, but is ") + json.type_name());
    color = ParseColor(json.get<std::string>());
}

} // namespace engine
