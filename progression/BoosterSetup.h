#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BoosterType.h"
#include "engine/assets/FieldTable.h"

namespace App::Boosters {

// One booster kind's price, icon and title key.
class BoosterInfoSetup {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("boosterType", &BoosterInfoSetup::boosterType),
                                  engine::Field("boosterCost", &BoosterInfoSetup::boosterCost),
                                  engine::Field("boosterIcon", &BoosterInfoSetup::boosterIcon),
                                  engine::Field("boosterTitle", &BoosterInfoSetup::boosterTitle));
    }

    ::App::Boosters::BoosterType BoosterType() const { return boosterType; }
    int64_t BoosterCost() const { return boosterCost; } // soft money for one
    const std::string& BoosterIcon() const { return boosterIcon; }
    const std::string& BoosterTitle() const { return boosterTitle; } // localization key

private:
    ::App::Boosters::BoosterType boosterType = ::App::Boosters::BoosterType::NONE;
    int64_t boosterCost = 0;
    std::string boosterIcon;
    std::string boosterTitle;
};

struct BoosterSetup {
    static constexpr const char* NAME = "BoosterSetup"; // settings/BoosterSetup.json

    int _winsToUnlockBoosters = 0;
    std::vector<BoosterInfoSetup> boosters;

    // Boosters unlock once the player's wins are greater than this.
    int WinsToUnlockBoosters() const { return _winsToUnlockBoosters; }
    // The first row of the kind, or nothing.
    const BoosterInfoSetup* GetBoosterInfoByType(BoosterType type) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_winsToUnlockBoosters", &BoosterSetup::_winsToUnlockBoosters),
                                  engine::Field("boosters", &BoosterSetup::boosters));
    }
};

} // namespace App::Boosters
