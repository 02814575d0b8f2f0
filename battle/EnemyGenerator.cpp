#include "battle/EnemyGenerator.h"

#include "foundation/IDataService.h"

namespace App::Battle {

int EnemyGenerator::GetEnemyBathType(CodeBase::Infrastructure::IDataService& dataService) {
    return static_cast<int>(dataService.GetLong(ENEMY_BATH));
}

} // namespace App::Battle
