#pragma once

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Battle {

// What the battle stores about the next enemy.
class EnemyGenerator {
public:
    static constexpr const char* ENEMY_BATH = "EnemyBath";
    static constexpr const char* ENEMY_BATH_LEVEL = "EnemyBath_level";

    // Stores the kind, or BATH_TYPE_3 while the battle tutorial is not over.
    static void SetBathType(CodeBase::Infrastructure::IDataService& dataService, int bathType);
    // Stores playerLevel + mod, clamped to 1..9.
    static void SetBathLevel(CodeBase::Infrastructure::IDataService& dataService, int playerLevel, int mod);

    // The bath kind stored for the next enemy (0 when none is).
    static int GetEnemyBathType(CodeBase::Infrastructure::IDataService& dataService);
};

} // namespace App::Battle
