/*
 * Finds the frame picture for a card level, with one scan serving both the bath and the weapon
 * list. Levels must match exactly: one without a row gives null, not the nearest frame.
 */
#include "garage/CardsBorderSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {
namespace {
const std::string* ByLevel(const std::vector<CardsBorder>& borders, int level) {
    for (const auto& row : borders)
        if (row.level == level) return &row.border;
    return nullptr;
}
} // namespace

const std::string* CardsBorderSetup::GetBathCardBorderByLevel(int level) const { return ByLevel(bathBorders, level); }

const std::string* CardsBorderSetup::GetBasicCardBorderByLevel(int level) const {
    return ByLevel(basicCardBorders, level);
}

} // namespace App::SetupsScript
