#include "battle/EnemyGenerator.h"

#include <algorithm>

#include "core/IDataService.h"

namespace App::Battle {

int EnemyGenerator::GetEnemyBathType(CodeBase::Infrastructure::IDataService& dataService) {
    return static_cast<int>(dataService.GetLong(ENEMY_BATH));
}

void EnemyGenerator::SetBathType(CodeBase::Infrastructure::IDataService& dataService, int bathType) {
    const bool tutorialOver = dataService.GetTutorialStepComplete(App::Tutorial::TutorialStepType::BATTLE_TUTORIAL_END);
    dataService.SetLong(ENEMY_BATH, tutorialOver ? bathType : static_cast<int>(App::SetupsScript::BathType::BATH_TYPE_3));
}

void EnemyGenerator::SetBathLevel(CodeBase::Infrastructure::IDataService& dataService, int playerLevel, int mod) {
    dataService.SetLong(ENEMY_BATH_LEVEL, std::clamp(playerLevel + mod, 1, 9));
}

} // namespace App::Battle
