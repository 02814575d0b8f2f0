#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace App::SetupsScript {

// The fighters' display names. Reading it rejects an empty first-name list.
struct NameGenerator {
    std::vector<std::string> firstNames;
    std::vector<std::string> secondNames;

    // A first name; a second name appended when a draw from 0..10 is 6 or more (5 in 11); a number from 1
    // to 99 appended on another such draw (no separators).
    std::string GetRandomName() const;
};

void from_json(const nlohmann::json& json, NameGenerator& generator);

} // namespace App::SetupsScript
