#pragma once

namespace engine {
class Templates;
}

namespace App::Boosters {

// "BoostersDialog" (the dialog frame with the rows' list and the fight button), "BoosterRow" (one
// kind: icon button, chosen and buy marks, stock, title, the lock notice) and "BuyBoosterDialog"
// (icon, title, price, buy button), laid out by their files in data/templates/. Registered once.
void RegisterBoosterTemplates(engine::Templates& templates);

} // namespace App::Boosters
