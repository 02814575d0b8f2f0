#pragma once
#include <memory>
#include <vector>

namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure
namespace App::Cards {
class BattleCardInfo;
}
namespace App::SetupsScript {
struct Deck;
struct DeckSetup;
} // namespace App::SetupsScript

namespace App::Battle {

// The next enemy: its bath kind and level, stored before the fighters are made (the factory and the
// enemy's creature logic read them), and its cards, built from an enemy deck when its hand is set
// up. The deck and the cards stay until the next battle's hand is set up; they are kept once per
// engine.
class EnemyGenerator {
public:
    static constexpr const char* ENEMY_BATH = "EnemyBath";
    static constexpr const char* ENEMY_BATH_LEVEL = "EnemyBath_level";
    // The enemy's bath level in the battle tutorial.
    static constexpr int TUTORIAL_ENEMY_LEVEL = 6;

    // Stores the kind, or BATH_TYPE_3 while the battle tutorial is not over.
    static void SetBathType(CodeBase::Infrastructure::IDataService& dataService, int bathType);
    // Stores playerLevel + mod, clamped to 1..9.
    static void SetBathLevel(CodeBase::Infrastructure::IDataService& dataService, int playerLevel, int mod);

    // The bath kind stored for the next enemy (0 when none is).
    static int GetEnemyBathType(CodeBase::Infrastructure::IDataService& dataService);
    // A boss's fixed level in a boss fight; else the stored level, or 6 in the battle tutorial.
    static int GetBathLevel(CodeBase::Infrastructure::IDataService& dataService,
                            CodeBase::Infrastructure::IGameInfoService& gameInfoService);

    // This battle's enemy cards: one per entry of the deck for the player's wins (or of the boss's
    // deck), each with a level rolled from the deck's weights, clamped to 1..10.
    static const std::vector<std::shared_ptr<Cards::BattleCardInfo>>&
    GetEnemiesCards(CodeBase::Infrastructure::CounterUtility& counterUtility,
                    CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                    CodeBase::Infrastructure::IDataService& dataService);
    // The deck chosen for the current battle, or null before the first enemy hand was set up.
    static const SetupsScript::Deck* Deck();

private:
    static void SetEnemyCards(CodeBase::Infrastructure::CounterUtility& counterUtility,
                              CodeBase::Infrastructure::IDataService& dataService, bool isBoss);
};

} // namespace App::Battle
