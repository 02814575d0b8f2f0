#pragma once

namespace CodeBase::Infrastructure {

// The game's scenes, by build index: "Boot" (0), where the process starts, "Main" (1), the garage,
// and "BattleScene" (2). Each has a GameRunner, a main canvas tagged "mainCanvas" and its dialogs
// container. The battle scene also has its main camera (template "MainCamera"; the garage brings
// its own) and its routine runner. Registered once per engine.
inline constexpr const char* BOOT_SCENE = "Boot";
inline constexpr const char* MAIN_SCENE = "Main";
inline constexpr const char* BATTLE_SCENE = "BattleScene";

inline constexpr const char* MAIN_CAMERA_TEMPLATE = "MainCamera";

void RegisterGameScenes();

} // namespace CodeBase::Infrastructure
