#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/BathType.h"
#include "core/FilterType.h"
#include "core/utils/ReflectionUtils.h"

namespace App::SetupsScript {

// The row attached to every bath kind: its base health at level 0 and its mount slots in order,
// each entry the slot's mount kind.
class BathAttribute {
public:
    using FilterType = Dialogs::Merge::FilterType;

    BathAttribute() = default;
    // Keeps each of the nine mount kinds that is not NONE, in argument order.
    BathAttribute(int64_t hp, FilterType f1, FilterType f2, FilterType f3, FilterType f4, FilterType f5, FilterType f6,
                  FilterType f7, FilterType f8, FilterType f9);

    int64_t HP() const { return _bathHP; }
    const std::vector<FilterType>& Fasteners() const { return _fasteners; }

private:
    int64_t _bathHP = 0;
    std::vector<FilterType> _fasteners;
};

// The table: one row for every bath kind.
std::span<const Library::Utils::AttributeRow<BathType, BathAttribute>> AttributeTable(BathType*, BathAttribute*);

} // namespace App::SetupsScript
