#pragma once

namespace App::Battle {

// The battle scene's own objects, as the editor placed them (template "BattleScene", fields from
// templates/BattleScene.json): the scene root (BattleScene) with its arenas and laughs, the battle
// points, and the top view on its canvas (round label, ready button "ReadyButton" with its start
// text, the back button "BackButton", the video offer "AdsButton" and the enemy-freeze blocker).
// Registered once per engine.
void RegisterBattleSceneTemplate();

inline constexpr const char* BATTLE_SCENE_TEMPLATE = "BattleScene";

} // namespace App::Battle
