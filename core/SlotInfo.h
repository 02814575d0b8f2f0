#pragma once
#include <string_view>
#include <vector>

#include "core/ChestTypes.h"
#include "core/data/RecordType.h"

namespace App::DAO {

// One row per chest slot (table "SlotInfo"), keyed by the slot.
class SlotInfo final : public Library::Data::StoredRecord<SlotInfo> {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.SlotInfo";

    Chests::ChestSlot ChestSlot = Chests::ChestSlot::NONE;
    Chests::ChestType ChestType = Chests::ChestType::NONE; // the kind of chest in the slot
    bool Empty = false;

    static std::vector<Library::Data::Property> Properties() {
        using Library::Data::Property;
        return {Property::Key("ChestSlot", &SlotInfo::ChestSlot), Property::Of("ChestType", &SlotInfo::ChestType),
                Property::Of("Empty", &SlotInfo::Empty)};
    }
};

} // namespace App::DAO
