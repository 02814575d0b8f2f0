#pragma once

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Battle {

// What the battle stores about the next enemy.
class EnemyGenerator {
public:
    static constexpr const char* ENEMY_BATH = "EnemyBath";

    // The bath kind stored for the next enemy (0 when none is).
    static int GetEnemyBathType(CodeBase::Infrastructure::IDataService& dataService);
};

} // namespace App::Battle
