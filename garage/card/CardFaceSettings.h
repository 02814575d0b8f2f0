#pragma once

namespace App::SetupsScript {
struct BathSetup;
struct CardsBorderSetup;
struct WeaponSetup;
} // namespace App::SetupsScript
namespace App::Dialogs::Merge {
struct MergeCostSetup;
}

namespace App::Cards {

// The lowest level a card is given.
inline constexpr int FIRST_CARD_LEVEL = 1;

// Checks, when the settings are read, that every card the game can show has its face: a weapon
// settings row for every weapon kind, a bath settings row for every bath kind, and a weapon and a
// bath frame for every level from FIRST_CARD_LEVEL to the highest level a merge makes. The first gap
// is an engine::DataError naming the file and what to add.
void CheckCardFaceSettings(const SetupsScript::WeaponSetup& weapons, const SetupsScript::BathSetup& baths,
                           const SetupsScript::CardsBorderSetup& borders, const Dialogs::Merge::MergeCostSetup& merges);

} // namespace App::Cards
