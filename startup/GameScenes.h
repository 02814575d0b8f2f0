#pragma once

namespace CodeBase::Infrastructure {

// The game's scenes, by build index: "Boot" (0), where the process starts, "Main" (1), the garage,
// and "BattleScene" (2). Each has a GameRunner, a main canvas tagged "mainCanvas" and its dialogs
// container; the battle scene also has its routine runner. Registered once per engine.
inline constexpr const char* BOOT_SCENE = "Boot";
inline constexpr const char* MAIN_SCENE = "Main";
inline constexpr const char* BATTLE_SCENE = "BattleScene";

void RegisterGameScenes();

} // namespace CodeBase::Infrastructure
