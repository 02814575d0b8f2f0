#pragma once

namespace engine {
class GameObject;
class Templates;
} // namespace engine

namespace App::Dialogs::BattlePass {

inline constexpr const char* BATTLE_PASS_ROW_TEMPLATE = "BattlePassRow";
inline constexpr const char* BATTLE_PASS_WIDGET_TEMPLATE = "BattlePassWidget";

// "BattlePassDialog" (the dialog frame with the header and the list of steps), "BattlePassRow" (a
// step: background, boss cell, free and premium prize cells, badge, bars) and "BattlePassWidget"
// (the garage's pass widget with its notification mark), laid out by their files in
// data/templates/. Registered once.
void RegisterBattlePassTemplates(engine::Templates& templates);

// The pass widget placed on the garage's screen.
engine::GameObject& AddBattlePassWidget(engine::GameObject& garageScreen);

} // namespace App::Dialogs::BattlePass
