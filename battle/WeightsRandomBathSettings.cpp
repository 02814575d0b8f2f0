/*
 * Rolls the next enemy's bath modifiers by picking the row that fits the player's won battles and
 * drawing from its weighted lists. The Validate methods guarantee the non-empty lists that
 * GetModificator and Pick rely on when they call front().
 */
#include "battle/WeightsRandomBathSettings.h"

#include "core/CounterType.h"
#include "engine/Random.h"
#include "foundation/CounterUtility.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

void WeightSetting::Validate() const {
    if (weight.empty()) throw engine::DataError("", "weight", "a row needs at least one bath-kind modifier");
    if (levelWeight.empty()) throw engine::DataError("", "levelWeight", "a row needs at least one level modifier");
}

// An empty list fails this test too, as any_of finds nothing in it.
void WeightsRandomBathSettings::Validate() const {
    const bool forEveryPlayer =
        std::any_of(weights.begin(), weights.end(), [](const WeightSetting& row) { return row.battlesCount <= 0; });
    if (!forEveryPlayer) throw engine::DataError("", "weights", "no row serves a player without won battles");
}

namespace {

// Walks the rows adding their weights; the first whose running total exceeds the draw wins.
int32_t Pick(const std::vector<Weight>& rows, float draw) {
    // With weights 3 and 1, a draw of 2.5 takes the first row and a draw of 3 the second, because
    // the total must exceed the draw. A draw of 4 matches neither and falls through to the first
    // row.
    float total = 0;
    for (const auto& row : rows) {
        total += static_cast<float>(row.weightAmount);
        if (total > draw) return row.mod;
    }
    return rows.front().mod;
}

float Total(const std::vector<Weight>& rows) {
    float total = 0;
    for (const auto& row : rows) total += static_cast<float>(row.weightAmount);
    return total;
}

} // namespace

WeightsRandomBathSettings::Modificator
WeightsRandomBathSettings::GetModificator(const CodeBase::Infrastructure::CounterUtility& counterUtility) const {
    const float wins = counterUtility.GetMoney(CodeBase::Infrastructure::CounterType::BATTLES_WIN);
    const WeightSetting* setting = &weights.front();
    // The last matching row in list order wins, so rows must be sorted by rising battlesCount.
    // With rows 0, 5 and 10, a player with 7 wins gets row 5.
    for (const auto& row : weights)
        if (static_cast<float>(row.battlesCount) <= wins) setting = &row;
    Modificator modificator;
    modificator.BathTypeMod = Pick(setting->weight, engine::Random::Range(0.0f, Total(setting->weight)));
    const int levelTotal = static_cast<int>(Total(setting->levelWeight));
    modificator.LevelMod = Pick(setting->levelWeight, static_cast<float>(engine::Random::Range(0, levelTotal)));
    return modificator;
}

} // namespace App::SetupsScript
