/*
 * Builds the fixed table that pairs each bath kind with its base health and mount list. Two local
 * helpers fill in the nine constructor arguments: one gives the same mount layout to all the
 * numbered baths, the other pads a boss's shorter list with NONE. The constructor then drops the
 * NONE entries, so the length of Fasteners() is the number of mounts.
 */
#include "core/BathAttribute.h"

#include <vector>

namespace App::SetupsScript {

BathAttribute::BathAttribute(int64_t hp, FilterType f1, FilterType f2, FilterType f3, FilterType f4, FilterType f5,
                             FilterType f6, FilterType f7, FilterType f8, FilterType f9)
    : _bathHP(hp) {
    // Skipped entries leave no gap, so later mounts move up: DEFENCE, NONE, FREEZE-free lists
    // aside, an index here is a slot number and not an argument position.
    for (FilterType f : {f1, f2, f3, f4, f5, f6, f7, f8, f9})
        if (f != FilterType::NONE) _fasteners.push_back(f);
}

namespace {

using F = Dialogs::Merge::FilterType;

// Three mounts of each kind in a fixed order, so the numbered baths differ only in health.
BathAttribute NineMounts(int64_t hp) {
    return {hp,
            F::CLOSE_DISTANCE,
            F::CLOSE_DISTANCE,
            F::CLOSE_DISTANCE,
            F::LONG_DISTANCE,
            F::LONG_DISTANCE,
            F::LONG_DISTANCE,
            F::DEFENCE,
            F::DEFENCE,
            F::DEFENCE};
}

// With f4 left out the boss has three mounts, as BOSS_1 does; the other bosses pass four.
BathAttribute Boss(int64_t hp, F f1, F f2, F f3, F f4 = F::NONE) {
    return {hp, f1, f2, f3, f4, F::NONE, F::NONE, F::NONE, F::NONE, F::NONE};
}

} // namespace

// The pointer parameters are unnamed and never read; their types alone pick this overload for the
// bath enum and its attribute.
std::span<const Library::Utils::AttributeRow<BathType, BathAttribute>> AttributeTable(BathType*, BathAttribute*) {
    // Built on the first call and kept for the rest of the program, which keeps the returned span
    // valid.
    static const std::vector<Library::Utils::AttributeRow<BathType, BathAttribute>> table{
        {BathType::NONE, BathAttribute()},
        {BathType::BATH_TYPE_1, NineMounts(150)},
        {BathType::BATH_TYPE_2, NineMounts(135)},
        {BathType::BATH_TYPE_3, NineMounts(135)},
        {BathType::BATH_TYPE_4, NineMounts(120)},
        {BathType::BATH_TYPE_5, NineMounts(120)},
        {BathType::BATH_TYPE_6, NineMounts(120)},
        {BathType::BATH_TYPE_7, NineMounts(105)},
        {BathType::BATH_TYPE_8, NineMounts(105)},
        {BathType::BATH_TYPE_9, NineMounts(100)},
        {BathType::BATH_TYPE_10, NineMounts(60)},
        {BathType::BOSS_1, Boss(60, F::DEFENCE, F::LONG_DISTANCE, F::LONG_DISTANCE)},
        {BathType::BOSS_2, Boss(105, F::CLOSE_DISTANCE, F::LONG_DISTANCE, F::DEFENCE, F::DEFENCE)},
        {BathType::BOSS_3, Boss(120, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE, F::LONG_DISTANCE, F::LONG_DISTANCE)},
        {BathType::BOSS_4, Boss(135, F::DEFENCE, F::CLOSE_DISTANCE, F::LONG_DISTANCE, F::LONG_DISTANCE)},
        {BathType::BOSS_5, Boss(135, F::DEFENCE, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE)},
        {BathType::BOSS_6, Boss(150, F::DEFENCE, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE, F::LONG_DISTANCE)},
    };
    return table;
}

} // namespace App::SetupsScript
