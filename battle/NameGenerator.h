#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// The fighters' display names. Reading it rejects an empty first-name list.
struct NameGenerator {
    static constexpr const char* NAME = "NameGenerator"; // settings/NameGenerator.json

    std::vector<std::string> firstNames;
    std::vector<std::string> secondNames;

    // A first name; a second name appended when a draw from 0..10 is 6 or more (5 in 11); a number from 1
    // to 99 appended on another such draw (no separators).
    std::string GetRandomName() const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("firstNames", &NameGenerator::firstNames),
                                  engine::Field("secondNames", &NameGenerator::secondNames));
    }
    void Validate() const;
};

} // namespace App::SetupsScript
