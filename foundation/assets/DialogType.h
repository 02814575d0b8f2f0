/*
 * Names the dialog kinds and pairs each with an addressable template in rows that are described to
 * the JSON reader field by field.
 */
#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonFields.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The numbers are explicit and skip 2, so a kind's number is not its place in the list: TACTIS is
// listed third but is 3.
VORREL_ENUM(DialogType, uint32_t, SETTINGS = 0, CHESTS = 1, TACTIS = 3, BATH_UPGRADE = 4, BOSS_FIGHT = 5,
            RANDOM_FIGHT = 6, CHESTS_CONTAINER = 7, DEBUG = 8)

// A row of the dialog spawner (editor data): the template of a dialog kind.
class DialogAddressable {
public:
    DialogAddressable() = default;
    DialogAddressable(engine::AssetReference assetReference, DialogType type)
        : _assetReference(std::move(assetReference)), _dialogType(type) {}

    const engine::AssetReference& AssetReference() const { return _assetReference; }
    DialogType Type() const { return _dialogType; }

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_assetReference", &DialogAddressable::_assetReference),
                                  engine::Field("_dialogType", &DialogAddressable::_dialogType));
    }

private:
    engine::AssetReference _assetReference;
    // A default-constructed row counts as a SETTINGS row, so it can match a request for that kind.
    DialogType _dialogType = DialogType::SETTINGS;
};

} // namespace CodeBase::Infrastructure::AssetManagement
