#pragma once

namespace engine {
class Templates;
}
namespace App::SetupsScript {
struct BathSetup;
}

namespace App::Battle {

// The bath templates the game factory builds fighters from, one per row of the bath settings
// ("Baths/BATH_TYPE_4", ...): a bath body with its collider and its waves, carrying the
// BathFastenersHandler with its mounts (in the data's order), the special parents of some weapon kinds and
// the end of the other side's aiming lines. Their editor fields come from templates/Bath.json. Registered
// once per engine.
void RegisterBathTemplates(engine::Templates& templates, const SetupsScript::BathSetup& baths);

} // namespace App::Battle
