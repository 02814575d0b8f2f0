#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/FieldTable.h"

namespace App::Dialogs::Merge {

// The price of a merge that produces a card of one level.
class MergeCost {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_cardLevel", &MergeCost::_cardLevel),
                                  engine::Field("_costValue", &MergeCost::_costValue));
    }

    int GetCardLevel() const { return _cardLevel; }
    int64_t GetCostValue() const { return _costValue; }

private:
    int _cardLevel = 0;
    int64_t _costValue = 0;
};

struct MergeCostSetup {
    static constexpr const char* NAME = "MergeCostSetup"; // settings/MergeCostSetup.json

    std::vector<MergeCost> mergeCostValues;

    // The price of the first row of that level; a level without a row is a configuration error
    // (std::out_of_range naming it).
    int64_t GetMergeCostByLevel(int level) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("mergeCostValues", &MergeCostSetup::mergeCostValues));
    }
};

} // namespace App::Dialogs::Merge
