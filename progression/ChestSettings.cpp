/*
 * Draws chest loot by weight and looks up chest and group settings; Pick rolls within the sum of
 * the weights and WeightedWalk turns the roll into a row index.
 */
#include "progression/ChestSettings.h"

#include "engine/Random.h"
#include "engine/assets/JsonFields.h"

namespace App::Chests {
namespace {

// With weights 70, 25 and 5, a roll of 69.9 gives row 0, while 70 gives row 1, as 70 is not
// greater than 70 but 95 is. A roll of exactly 100 passes no row and falls back to row 0.
template <class Row>
int WeightedWalk(float roll, const std::vector<Row>& rows) {
    int64_t sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i].chance;
        if (static_cast<float>(sum) > roll) return static_cast<int>(i);
    }
    return 0;
}

template <class Row>
int Pick(const std::vector<Row>& rows) {
    int64_t total = 0;
    for (const auto& row : rows) total += row.chance;
    return WeightedWalk(engine::Random::Range(0.0f, static_cast<float>(total)), rows);
}

} // namespace

int Chest::Count(float roll, const std::vector<ChestGroup>& rows) { return WeightedWalk(roll, rows); }

int Chest::CountLevel(float roll, const std::vector<LevelMod>& rows) { return WeightedWalk(roll, rows); }

// An empty list yields index 0, which at() rejects with an exception; Validate keeps such settings
// out.
const ChestGroup& Chest::RandomizeGroup() const { return _chestGroups.at(Pick(_chestGroups)); }

int Chest::RandomizeLevel() const { return _levelMods.at(Pick(_levelMods)).level; }

const Chest* ChestSetting::GetChestSetting(ChestType type) const {
    for (const auto& chest : chests)
        if (chest.type == type) return &chest;
    return nullptr;
}

const ChestLootGroup* ChestSettings::GetChestLootGroup(ChestWeaponGroupType type) const {
    for (const auto& group : groups)
        if (group.ChestWeaponGroupType() == type) return &group;
    return nullptr;
}

void Chest::Validate() const {
    if (_chestGroups.empty()) throw engine::DataError("", "_chestGroups", "a chest needs at least one group");
    if (_levelMods.empty()) throw engine::DataError("", "_levelMods", "a chest needs at least one level");
}

} // namespace App::Chests
