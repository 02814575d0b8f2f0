/*
 * Splits a key at its first slash into kind and name, and accepts it when the kind is one of the
 * two known ones and the name is not empty.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/DataFile.h"

namespace engine {

bool AssetReference::RuntimeKeyIsValid() const {
    const std::string kind = Kind();
    return (kind == SETTINGS || kind == TEMPLATES) && !Name().empty();
}

std::string AssetReference::Kind() const {
    const auto slash = _key.find('/');
    return slash == std::string::npos ? std::string() : _key.substr(0, slash);
}

// Later slashes belong to the name: "templates/a/b" gives "a/b".
std::string AssetReference::Name() const {
    const auto slash = _key.find('/');
    return slash == std::string::npos ? std::string() : _key.substr(slash + 1);
}

void from_json(const nlohmann::json& json, AssetReference& reference) {
    if (!json.is_string()) throw DataError("", "", std::string("expected an asset key, but is ") + json.type_name());
    reference = AssetReference(json.get<std::string>());
}

} // namespace engine
