#pragma once

namespace engine {
class GameObject;
}

namespace App::Battle {

// The battle HUD as the editor placed it on the battle's canvas: "Hud" with the StatsChanger, a
// panel per side ("PlayerPanel", "EnemyPanel": health bars over their background, the health,
// armour, attack, mana and name labels, the armour icon and bar) and the double-damage label.
void BuildHud(engine::GameObject& canvas);

} // namespace App::Battle
