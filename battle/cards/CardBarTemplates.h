#pragma once

namespace engine {
class Templates;
}

namespace App::Battle {

// The battle scene's card bar, as the editor placed it (templates/CardBar.json):
//   "CardBar": a canvas of its own with the player's hand (PlayerCardsHandler, its card row and deck
//              labels) and the enemy's hand (EnemyCardHandler and its row of card slots);
//   "BattleCard": a hand card, the card widget with the battle drag (WeaponStater) on its weapon picture
//              and the picture's backing copy;
//   "EnemyCard": an enemy card slot, a card widget under the card back.
// The canvas is scaled so that its units are the scene's world units times `pixelsPerUnit`: the drag's
// distances to the mounts are world distances. Registered once per engine (after the card templates).
void RegisterCardBarTemplates(engine::Templates& templates);

inline constexpr const char* CARD_BAR_TEMPLATE = "CardBar";
inline constexpr const char* BATTLE_CARD_TEMPLATE = "BattleCard";
inline constexpr const char* ENEMY_CARD_TEMPLATE = "EnemyCard";

} // namespace App::Battle
