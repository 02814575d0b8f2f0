#pragma once

namespace engine {
class Templates;
}

namespace App::Achievements {

inline constexpr const char* ACHIEVEMENT_DIALOG_TEMPLATE = "AchievementDialog";
inline constexpr const char* DAILY_TASK_ROW_TEMPLATE = "DailyTaskRow";
inline constexpr const char* ETERNAL_TASK_ROW_TEMPLATE = "EternalTaskRow";

// Registers (once) the tasks screen "AchievementDialog" with its two row templates, and the prize
// notice "PurchasedDialog", all laid out by their data/templates files.
void RegisterTaskTemplates(engine::Templates& templates);

} // namespace App::Achievements
