#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ChestTypes.h"
#include "core/data/RecordType.h"

namespace App::DAO {

// One row per chest kind (table "ChestInfo"), keyed by the kind.
class ChestInfo final : public Library::Data::StoredRecord<ChestInfo> {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.ChestInfo";

    Chests::ChestType type = Chests::ChestType::NONE;
    int32_t chestAmount = 0;      // chests of this kind waiting to be put into a slot
    int32_t readyTimeMinutes = 0; // minutes a chest of this kind takes to unlock
    int32_t cardAmount = 0;
    bool canOpen = false;
    bool onLocation = false; // set when a chest of this kind is taken into a slot

    static std::vector<Library::Data::Property> Properties() {
        using Library::Data::Property;
        return {Property::Key("type", &ChestInfo::type),
                Property::Of("chestAmount", &ChestInfo::chestAmount).AtLeast(0),
                Property::Of("readyTimeMinutes", &ChestInfo::readyTimeMinutes).AtLeast(0),
                Property::Of("cardAmount", &ChestInfo::cardAmount).AtLeast(0),
                Property::Of("canOpen", &ChestInfo::canOpen),
                Property::Of("onLocation", &ChestInfo::onLocation)};
    }
};

} // namespace App::DAO
