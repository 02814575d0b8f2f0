#pragma once

namespace engine {
class DiContainer;
class Scene;
} // namespace engine

namespace CodeBase::Infrastructure::Installers {

// The garage scene's bindings: its dialogs container and its settings records
// (BattlePassPrizeContainer, DailyTaskPrizeSetup, ChestSettings).
void InstallMainScene(engine::Scene& scene, engine::DiContainer& container);

// The battle scene's bindings: its dialogs container and its settings records (BattleSetup,
// BossBuildSettings, NameGenerator, WeightsRandomBathSettings), which shadow the game-wide ones.
void InstallBattleScene(engine::Scene& scene, engine::DiContainer& container);

} // namespace CodeBase::Infrastructure::Installers
