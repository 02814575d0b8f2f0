#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/FieldTable.h"

namespace CodeBase::Infrastructure {
class CounterUtility;
}

namespace App::SetupsScript {

// One modifier value and its weight in a weighted draw.
struct Weight {
    int32_t mod = 0;
    int32_t weightAmount = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("mod", &Weight::mod),
                                  engine::Field("weightAmount", &Weight::weightAmount));
    }
};

// The modifiers for players with at least `battlesCount` won battles: of the enemy's bath kind
// (`weight`), of its bath level (`levelWeight`) and of its weapons' levels (`weaponLevelWeight`).
struct WeightSetting {
    int32_t battlesCount = 0;
    std::vector<Weight> weight;
    std::vector<Weight> levelWeight;
    std::vector<Weight> weaponLevelWeight;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("battlesCount", &WeightSetting::battlesCount),
                                  engine::Field("weight", &WeightSetting::weight),
                                  engine::Field("levelWeight", &WeightSetting::levelWeight),
                                  engine::Field("weaponLevelWeight", &WeightSetting::weaponLevelWeight));
    }
    void Validate() const;
};

// The weighted choice of the enemy's bath in random battles (settings "WeightsSettings"). Reading it
// rejects an empty row list, a list without a row for 0 won battles (every player needs a row), and
// a row whose bath-kind or level modifiers are empty.
struct WeightsRandomBathSettings {
    static constexpr const char* NAME = "WeightsSettings"; // settings/WeightsSettings.json

    std::vector<WeightSetting> weights;

    // The modifiers of the next random enemy, rolled for the player's won battles: the bath kind's
    // with a float draw, the level's with an integer draw (the first row when no row wins).
    struct Modificator {
        int32_t BathTypeMod = 0;
        int32_t LevelMod = 0;
        int32_t WeaponLevelMod = 0;
    };
    Modificator GetModificator(const CodeBase::Infrastructure::CounterUtility& counterUtility) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("weights", &WeightsRandomBathSettings::weights));
    }
    void Validate() const;
};

} // namespace App::SetupsScript
