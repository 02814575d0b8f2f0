#pragma once
#include <cstdint>
#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "foundation/runtime/Singleton.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace App::Battle {

// The battle scene's points: each enemy point is the player's point of the same kind plus one.
VORREL_ENUM(BattlePointType, int32_t, NONE = 0, PLAYER_ZERO_POINT = 1, ENEMY_ZERO_POINT = 2, PLAYER_START_POINT = 3,
            ENEMY_START_POINT = 4, PLAYER_BATTLE_POINT = 5, ENEMY_BATTLE_POINT = 6)

struct BattlePoint {
    BattlePointType pointType = BattlePointType::NONE;
    engine::Ref<engine::GameObject> pointTransform; // its transform is the point
};

// The battle scene's one list of points, filled in the editor: the zero points (where the fighters
// are made and sink), the start points (where they stand while preparing) and the battle points
// (where both charge to).
class BattlePoints : public CodeBase::Infrastructure::Singleton<BattlePoints> {
public:
    std::vector<BattlePoint> battlePointsList;

    // The transform of the first listed point of the kind; a kind the list lacks is a scene error
    // (std::out_of_range naming it).
    engine::Transform& GetPointTransform(BattlePointType type) const;
};

} // namespace App::Battle
