#pragma once

namespace engine {
class Templates;
}

namespace App::Chests {

struct ChestSetup;

// The chests' templates:
//   "ChestsContainerDialog", "ChestsDialog", "TakeCardsDialog": the three chest dialogs on the
//   dialog frame (registered before the UI toolkit's frame-only stand-ins of the same names);
//   "Chests/<KIND>" for MINI to DAILY: the chest models with their ChestAnimation;
//   "ChestSlots": the main scene's chest area, the four slots (a placeholder and one chest per
//   kind MINI to GIGA in each) with ChestCollection and ChestSlotsController, and the daily chest;
//   each chest has its countdown and its open label in the world under it. The area stands at the
//   garage camera's working x; the places come from its data (templates/ChestSlots.json).
// The take-cards dialog gets a finish place per card of the largest chest (and the starter pack).
inline constexpr const char* CHEST_SLOTS_TEMPLATE = "ChestSlots";
void RegisterChestTemplates(engine::Templates& templates, const ChestSetup& chestSetup);

} // namespace App::Chests
