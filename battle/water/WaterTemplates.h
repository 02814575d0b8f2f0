#pragma once

namespace engine {
class Templates;
}

namespace App::Battle {

// The droplet template ("Water/Droplet") and the templates of the water items: the guns BLASTER,
// WATER_FOUNTAIN and SHOWER (Blaster), RIFLE (Rifle) and the heal item TUBE (HealWeaponBase), named by the
// weapon settings' WeaponObject; their editor data come from data/templates/. Registered once per engine.
void RegisterWaterTemplates(engine::Templates& templates);

} // namespace App::Battle
