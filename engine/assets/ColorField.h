#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

// Colours in data files are written as the editor shows them: "#RRGGBB" or "#RRGGBBAA" (hex,
// either case). Anything else throws a DataError saying what is expected.
Color ParseColor(const std::string& text);

// For ReadField / ReadOptionalField on a Color member.
void from_json(const nlohmann::json& json, Color& color);

} // namespace engine
