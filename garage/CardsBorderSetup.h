#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace App::SetupsScript {

// A card frame for one level.
struct CardsBorder {
    int level = 0;
    std::string border; // the frame picture
};

// The card frames by level, apart for bath cards and weapon cards.
struct CardsBorderSetup {
    std::vector<CardsBorder> bathBorders;
    std::vector<CardsBorder> basicCardBorders;

    // The frame of the first row of that level, or nothing.
    const std::string* GetBathCardBorderByLevel(int level) const;
    const std::string* GetBasicCardBorderByLevel(int level) const;
};

void from_json(const nlohmann::json& json, CardsBorder& border);
void from_json(const nlohmann::json& json, CardsBorderSetup& setup);

} // namespace App::SetupsScript
