/*
 * Picks one of five mount pictures from a weapon kind and puts it on the fastener image, or does
 * nothing when no image is set. Baths skip the choice and take the heal picture.
 */
#include "garage/card/FastenerOnCardViewHandler.h"

#include "core/WeaponData.h"
#include "engine/ui/Image.h"

using App::Dialogs::Merge::FilterType;
using App::SetupsScript::WeaponType;

void FastenerOnCardViewHandler::Setup(WeaponType type) {
    // These two kinds are tested before the family lookup, so their family has no say.
    if (type == WeaponType::SNAKE_TUBE) return SetFastener(defenceClose);
    if (type == WeaponType::UMBRELLA) return SetFastener(defence);
    const auto* data = Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(type);
    // A kind without data counts as NONE and ends in the default branch.
    switch (data ? data->FilterType() : FilterType::NONE) {
    case FilterType::CLOSE_DISTANCE: return SetFastener(closeAttack);
    case FilterType::LONG_DISTANCE: return SetFastener(attack);
    case FilterType::ONE_ACTION:
        return SetFastener(type == WeaponType::BOMB_ILLNESS || type == WeaponType::MINA_BOMB ? attack : heal);
    default: return;
    }
}

void FastenerOnCardViewHandler::SetBathFastener() { SetFastener(heal); }

void FastenerOnCardViewHandler::SetFastener(const std::string& sprite) {
    if (fastener) fastener->SetSprite(sprite);
}
