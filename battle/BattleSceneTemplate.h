#pragma once

namespace engine {
class Templates;
}

namespace App::Battle {

struct MovingAnimationCurvesContainer;

// The battle scene's own objects, as the editor placed them (template "BattleScene", fields from
// templates/BattleScene.json): the scene root (BattleScene) with its arenas and laughs, the battle
// points, and the top view on its canvas (round label, ready button "ReadyButton" with its start
// text, the back button "BackButton", the video offer "AdsButton", the enemy-freeze blocker, the HUD
// (HudTemplate.h) and the result screen, ResultTemplates.h). The top view swims with the given curves. Registered once
// per engine, with the battle's dialog templates.
void RegisterBattleSceneTemplate(engine::Templates& templates, const MovingAnimationCurvesContainer& curves);

inline constexpr const char* BATTLE_SCENE_TEMPLATE = "BattleScene";

} // namespace App::Battle
