/*
 * Looks up a scene point by kind, scanning the list from the front.
 */
#include "battle/BattlePoints.h"

#include <stdexcept>

#include "engine/GameObject.h"

namespace App::Battle {

engine::Transform& BattlePoints::GetPointTransform(BattlePointType type) const {
    // An entry whose object is unset or destroyed is passed over, so a later one of the same kind
    // can still match.
    for (const auto& point : battlePointsList)
        if (point.pointType == type && point.pointTransform) return point.pointTransform->GetTransform();
    throw std::out_of_range("The battle scene has no battle point " + engine::EnumName(type));
}

} // namespace App::Battle
