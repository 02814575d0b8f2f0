#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace App::Dialogs::Merge {

// The price of a merge that produces a card of one level.
class MergeCost {
public:
    int GetCardLevel() const { return _cardLevel; }
    int64_t GetCostValue() const { return _costValue; }

private:
    friend void from_json(const nlohmann::json& json, MergeCost& cost);
    int _cardLevel = 0;
    int64_t _costValue = 0;
};

struct MergeCostSetup {
    std::vector<MergeCost> mergeCostValues;

    // The price of the first row of that level; a level without a row is a configuration error
    // (std::out_of_range naming it).
    int64_t GetMergeCostByLevel(int level) const;
};

void from_json(const nlohmann::json& json, MergeCost& cost);
void from_json(const nlohmann::json& json, MergeCostSetup& setup);

} // namespace App::Dialogs::Merge
