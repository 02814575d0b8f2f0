#pragma once
#include <string>

namespace engine {
class GameObject;
class Templates;
} // namespace engine

namespace App::Battle {

// The result screen as the editor placed it on the battle's canvas: "ResultScreen" with the
// BattleEndView and its hidden "Panel" (title, description, close button, the x2 marks), the pages
// under the panel ("FirstChestPage", "TutorPage", "WinPage", "LosePage") and the chest notice
// ("ChestNotification"). Buttons appear faded out and come in when a page activates them.
// `descriptionTerm` is the description's localization term, whose "{[VALUE]}" receives the points;
// `firstChestIcon` the picture of the chest the first-chest pages lead to.
void BuildResultScreen(engine::GameObject& canvas, const std::string& descriptionTerm,
                       const std::string& firstChestIcon);

// The battle's dialog templates "ExitBattleDialog" (buttons "Exit" and "Stay") and
// "BossBattleEndDialog" (its win and lose views with their ok buttons and the chest picture), built
// on the dialog frame. Registered once per engine.
void RegisterResultDialogTemplates(engine::Templates& templates);

} // namespace App::Battle
