#pragma once
#include <nlohmann/json.hpp>

#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonFields.h"
#include "foundation/assets/SetupType.h"

namespace CodeBase::Infrastructure::AssetManagement {

// A row of the settings loader (editor data): which asset holds the record of a kind.
class Setup {
public:
    Setup() = default;
    Setup(engine::AssetReference assetReference, SetupType type)
        : _assetReference(std::move(assetReference)), _type(type) {}

    const engine::AssetReference& AssetReference() const { return _assetReference; }
    SetupType Type() const { return _type; }

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_assetReference", &Setup::_assetReference),
                                  engine::Field("_type", &Setup::_type));
    }

private:
    engine::AssetReference _assetReference;
    SetupType _type = SetupType::BathSetup;
};

} // namespace CodeBase::Infrastructure::AssetManagement
