#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/BoosterType.h"

namespace App::Boosters {

// One booster kind's price, icon and title key.
class BoosterInfoSetup {
public:
    ::App::Boosters::BoosterType BoosterType() const { return boosterType; }
    int64_t BoosterCost() const { return boosterCost; } // soft money for one
    const std::string& BoosterIcon() const { return boosterIcon; }
    const std::string& BoosterTitle() const { return boosterTitle; } // localization key

private:
    friend void from_json(const nlohmann::json& json, BoosterInfoSetup& row);
    ::App::Boosters::BoosterType boosterType = ::App::Boosters::BoosterType::NONE;
    int64_t boosterCost = 0;
    std::string boosterIcon;
    std::string boosterTitle;
};

struct BoosterSetup {
    int _winsToUnlockBoosters = 0;
    std::vector<BoosterInfoSetup> boosters;

    // Boosters unlock once the player's wins are greater than this.
    int WinsToUnlockBoosters() const { return _winsToUnlockBoosters; }
    // The first row of the kind, or nothing.
    const BoosterInfoSetup* GetBoosterInfoByType(BoosterType type) const;
};

void from_json(const nlohmann::json& json, BoosterInfoSetup& row);
void from_json(const nlohmann::json& json, BoosterSetup& setup);

} // namespace App::Boosters
