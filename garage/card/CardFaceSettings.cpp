/*
 * Walks the weapon kinds, then the bath kinds, then the card levels, and throws at the first one
 * without a row or frame, so one run reports one gap. The order decides which gap is reported when
 * there are several. It only reads the four settings and stores nothing.
 */
#include "garage/card/CardFaceSettings.h"

#include <algorithm>
#include <string>

#include "engine/Enum.h"
#include "engine/assets/DataFile.h"
#include "garage/BathSetup.h"
#include "garage/CardsBorderSetup.h"
#include "garage/MergeCostSetup.h"
#include "garage/WeaponSetup.h"

namespace App::Cards {

void CheckCardFaceSettings(const SetupsScript::WeaponSetup& weapons, const SetupsScript::BathSetup& baths,
                           const SetupsScript::CardsBorderSetup& borders,
                           const Dialogs::Merge::MergeCostSetup& merges) {
    for (auto type : engine::EnumValues<SetupsScript::WeaponType>())
        if (type != SetupsScript::WeaponType::NONE && !weapons.Get(type))
            throw engine::DataError("WeaponSetup", "WeaponsContainer",
                                    "no row for the weapon kind " + engine::EnumName(type) + ": add one");
    for (auto type : engine::EnumValues<SetupsScript::BathType>())
        if (type != SetupsScript::BathType::NONE && !baths.GetBathByType(type))
            throw engine::DataError("BathSetup", "_bathContainer",
                                    "no row for the bath kind " + engine::EnumName(type) + ": add one");
    // Starting at FIRST_CARD_LEVEL means that an empty merge table still has level 1 checked. Only
    // the highest level in the rows counts, not their order or gaps: rows for levels 2 and 5 make
    // the loop below check levels 1, 2, 3, 4 and 5, each for both frames.
    int highest = FIRST_CARD_LEVEL;
    for (const auto& row : merges.mergeCostValues) highest = std::max(highest, row.GetCardLevel());
    for (int level = FIRST_CARD_LEVEL; level <= highest; ++level) {
        if (!borders.GetBasicCardBorderByLevel(level))
            throw engine::DataError("CardsBorderSetup", "basicCardBorders",
                                    "no frame for level " + std::to_string(level) + ": add one");
        if (!borders.GetBathCardBorderByLevel(level))
            throw engine::DataError("CardsBorderSetup", "bathBorders",
                                    "no frame for level " + std::to_string(level) + ": add one");
    }
}

} // namespace App::Cards
