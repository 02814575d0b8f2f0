#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/BoosterType.h"
#include "core/data/RecordType.h"

namespace App::DAO {

// One row per booster kind (table "BoosterInfo"), keyed by the kind.
class BoosterInfo final : public Library::Data::StoredRecord<BoosterInfo> {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.BoosterInfo";

    Boosters::BoosterType BoosterType = Boosters::BoosterType::NONE;
    int32_t BoosterAmount = 0; // owned
    bool isChosen = false;     // chosen for the next fight

    static std::vector<Library::Data::Property> Properties() {
        using Library::Data::Property;
        return {Property::Key("BoosterType", &BoosterInfo::BoosterType),
                Property::Of("BoosterAmount", &BoosterInfo::BoosterAmount).AtLeast(0),
                Property::Of("isChosen", &BoosterInfo::isChosen)};
    }
};

} // namespace App::DAO
