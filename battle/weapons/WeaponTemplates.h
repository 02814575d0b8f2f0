#pragma once

namespace engine {
class Templates;
}

namespace App::Battle {

// The templates of the close weapons (BRUSH, MOP, PADDLE, SNAKE_TUBE), the projectile guns
// (BOTTLE_MACHINE_GUN, BOTTLE_GUN, TEST_TUBE_GUN, BOW, CATAPULT), the bombs (BOMB_ILLNESS, MINA_BOMB) and the
// defence items (UMBRELLA, BOBBER, LIFEBUOY, FLOAT_BELT), named "Weapons/<kind>" as the weapon settings'
// WeaponObject names them, with the bottle ("Weapons/Bottle"), the catapult stone ("Weapons/CatapultStone")
// and the plain effects they copy. Their editor data come from data/templates/. Registered once per engine.
void RegisterWeaponTemplates(engine::Templates& templates);

} // namespace App::Battle
