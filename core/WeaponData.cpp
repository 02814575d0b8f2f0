/*
 * Holds the base numbers of the weapon kinds in a constant table and hands it out as a read-only
 * view. WeaponCard takes its action type from here when it is built from another card, so a new
 * weapon kind needs a row before such a card is made. Adding a row also means raising the array
 * size of 21. Action type and filter type are set separately: BOBBER acts as DEFENCE but is
 * filtered under ONE_ACTION. The kinds with a ONE_ACTION_BOMB or ONE_ACTION_HEAL role need no
 * mount.
 */
#include "core/WeaponData.h"

#include <array>

namespace App::SetupsScript {
namespace {

using F = Dialogs::Merge::FilterType;
using A = WeaponActionType;
using W = WeaponType;

// actionType, filterType, mount, attack, health, heal, accuracy, passive damage, power group,
// mana cost, rounds, armour item, armour.
constexpr std::array<Library::Utils::AttributeRow<WeaponType, WeaponData>, 21> CATALOGUE{{
    {W::NONE, {A::NONE, F::NONE, false, 0, 0, 0, 0, 0, 1, 0, 0, false, 0}},
    {W::BRUSH, {A::ATTACK_CLOSE_DISTANCE, F::CLOSE_DISTANCE, true, 25, 0, 0, 0, 0, 1, 2, 2, false, 0}},
    {W::PADDLE, {A::ATTACK_CLOSE_DISTANCE, F::CLOSE_DISTANCE, true, 9, 0, 0, 0, 0, 1, 3, 2, false, 0}},
    {W::BLASTER, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 18, 0, 0, 0, 0, 2, 1, 1, false, 0}},
    {W::WATER_FOUNTAIN, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 15, 0, 0, 0, 0, 3, 2, 2, false, 0}},
    {W::RIFLE, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 30, 0, 0, 0, 0, 4, 4, 3, false, 0}},
    {W::BOW, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 13, 0, 0, 0, 0, 1, 2, 1, false, 0}},
    {W::BOTTLE_MACHINE_GUN, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 19, 0, 0, 0, 0, 1, 4, 2, false, 0}},
    {W::BOTTLE_GUN, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 22, 0, 0, 0, 0, 4, 3, 3, false, 0}},
    {W::CATAPULT, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 27, 0, 0, 0, 0, 5, 1, 1, false, 0}},
    {W::TEST_TUBE_GUN, {A::ATTACK_LONG_DISTANCE, F::LONG_DISTANCE, true, 20, 0, 0, 0, 0, 1, 1, 2, false, 0}},
    {W::MOP, {A::ATTACK_CLOSE_DISTANCE, F::CLOSE_DISTANCE, true, 20, 0, 0, 0, 0, 1, 1, 3, false, 0}},
    {W::SNAKE_TUBE, {A::DEFENCE, F::DEFENCE, true, 0, 0, 0, 0, 0, 1, 1, 0, true, 50}},
    {W::UMBRELLA, {A::DEFENCE, F::DEFENCE, true, 0, 0, 0, 0, 0, 1, 1, 0, true, 50}},
    {W::BOBBER, {A::DEFENCE, F::ONE_ACTION, true, 0, 10, 0, 0, 0, 1, 2, 1, false, 0}},
    {W::LIFEBUOY, {A::DEFENCE, F::ONE_ACTION, true, 0, 13, 0, 0, 0, 1, 3, 1, false, 0}},
    {W::FLOAT_BELT, {A::DEFENCE, F::ONE_ACTION, true, 0, 12, 0, 0, 0, 1, 4, 1, false, 0}},
    {W::TUBE, {A::ONE_ACTION_HEAL, F::ONE_ACTION, false, 0, 0, 31, 0, 0, 1, 2, 1, false, 0}},
    {W::BOMB_ILLNESS, {A::ONE_ACTION_BOMB, F::ONE_ACTION, false, 11, 0, 0, 0, 10, 1, 2, 1, false, 0}},
    {W::SHOWER, {A::ATTACK_CLOSE_DISTANCE, F::CLOSE_DISTANCE, true, 30, 0, 0, 0, 0, 1, 2, 2, false, 0}},
    {W::MINA_BOMB, {A::ONE_ACTION_BOMB, F::ONE_ACTION, false, 45, 0, 0, 0, 0, 1, 1, 1, false, 0}},
}};

} // namespace

// The unnamed pointers carry no data; their types pick this overload, so a null pointer of each
// type is enough to call it.
std::span<const Library::Utils::AttributeRow<WeaponType, WeaponData>> AttributeTable(WeaponType*, WeaponData*) {
    // The array converts to a span without copying, and the view never expires because the array
    // has static storage.
    return CATALOGUE;
}

} // namespace App::SetupsScript
