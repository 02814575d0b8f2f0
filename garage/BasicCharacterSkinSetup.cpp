/*
 * Scans the rows for a character's skin; the result points into `characters`, so changing that
 * vector can invalidate it.
 */
#include "garage/BasicCharacterSkinSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

const Skin* BasicCharacterSkinSetup::GetCharacterByCharacterType(CharacterType type) const {
    for (const auto& row : characters)
        if (row.CharacterType == type) return &row;
    return nullptr;
}

} // namespace App::SetupsScript
