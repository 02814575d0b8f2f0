#pragma once
#include <vector>

#include "core/WeaponActionType.h"
#include "core/WeaponType.h"
#include "engine/Math.h"

namespace App::Battle {

class IFastener;

// Where a battle card's picture lands when the player lets it go. Distances are in world units, x and y
// only. A mount item takes the nearest free mount of its action type within REACH (of equal distances the
// later in the bath's list); a bath item (heal or bomb) is in reach within REACH of its drop point. Failing
// that, a picture lifted more than half a card above its resting place still plays: a bath item at once, a
// mount item on the first free mount of its type. Otherwise it flies back; and a second bomb in one
// preparing phase always does.
struct BattleDrop {
    static constexpr float REACH = 1;

    struct Release {
        SetupsScript::WeaponType kind = SetupsScript::WeaponType::NONE;
        SetupsScript::WeaponActionType actionType = SetupsScript::WeaponActionType::NONE;
        bool needsMount = true;        // the catalogue row's IsNeedFastener
        engine::Vector2 picture;       // the picture's world position
        engine::Vector2 bathDropPoint; // the bath item's drop point
        float anchoredY = 0;           // the picture's anchored y in the card bar
        float cardHalfHeight = 0;      // half the height of the card's rect
        float startY = 0;              // the picture's anchored y at rest
        bool bombEquipped = false;     // the equip service's one bomb of this phase is taken
    };
    struct Outcome {
        bool equip = false;
        IFastener* target = nullptr; // the mount, for a mount item
    };

    static Outcome Decide(const Release& release, const std::vector<IFastener*>& mounts);

    // The nearest free mount of the action type within REACH, or null.
    static IFastener* NearestFreeMount(const std::vector<IFastener*>& mounts, SetupsScript::WeaponActionType type,
                                       engine::Vector2 picture);
    static IFastener* FirstFreeMount(const std::vector<IFastener*>& mounts, SetupsScript::WeaponActionType type);
    static bool IsLifted(const Release& release);
    static bool IsBomb(SetupsScript::WeaponType kind);
};

} // namespace App::Battle
