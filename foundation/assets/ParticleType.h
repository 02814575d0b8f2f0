/*
 * Names the particle kinds and pairs each with an addressable template in rows that are described
 * to the JSON reader field by field.
 */
#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/Enum.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonFields.h"

namespace CodeBase::Infrastructure::AssetManagement {

VORREL_ENUM(ParticleType, int32_t, CARTOON_BOOM = 0)

// A row of the particle spawner (editor data): the template of a particle kind.
class ParticleAddressable {
public:
    ParticleAddressable() = default;
    // Takes the kind first and the reference second, the reverse of DialogAddressable's
    // constructor.
    ParticleAddressable(ParticleType type, engine::AssetReference assetReference)
        : _type(type), _assetReference(std::move(assetReference)) {}

    ParticleType Type() const { return _type; }
    const engine::AssetReference& AssetReference() const { return _assetReference; }

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_type", &ParticleAddressable::_type),
                                  engine::Field("_assetReference", &ParticleAddressable::_assetReference));
    }

private:
    // With one kind defined, a default-constructed row already matches a request for it, even
    // though its reference has not been set.
    ParticleType _type = ParticleType::CARTOON_BOOM;
    engine::AssetReference _assetReference;
};

} // namespace CodeBase::Infrastructure::AssetManagement
