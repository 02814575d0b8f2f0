#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// A card frame for one level.
struct CardsBorder {
    int level = 0;
    std::string border; // the frame picture

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("level", &CardsBorder::level),
                                  engine::Field("border", &CardsBorder::border));
    }
};

// The card frames by level, apart for bath cards and weapon cards.
struct CardsBorderSetup {
    static constexpr const char* NAME = "CardsBorderSetup"; // settings/CardsBorderSetup.json

    std::vector<CardsBorder> bathBorders;
    std::vector<CardsBorder> basicCardBorders;

    // The frame of the first row of that level, or nothing.
    const std::string* GetBathCardBorderByLevel(int level) const;
    const std::string* GetBasicCardBorderByLevel(int level) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("bathBorders", &CardsBorderSetup::bathBorders),
                                  engine::Field("basicCardBorders", &CardsBorderSetup::basicCardBorders));
    }
};

} // namespace App::SetupsScript
