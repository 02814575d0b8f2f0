#pragma once
#include <compare>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Names an addressable asset of the content folder by its key, "<kind>/<name>":
// "settings/WeaponSetup" (a settings record, settings/WeaponSetup.json) or "templates/CartoonBoom"
// (an object template). Written in data files as the key text.
class AssetReference {
public:
    static constexpr const char* SETTINGS = "settings";
    static constexpr const char* TEMPLATES = "templates";

    AssetReference() = default; // no key
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    const std::string& RuntimeKey() const { return _key; }
    // A known kind, a slash and a name.
    bool RuntimeKeyIsValid() const;
    const std::string& ToString() const { return _key; }
    // The parts of a valid key: "settings" and "WeaponSetup".
    std::string Kind() const;
    std::string Name() const;

    auto operator<=>(const AssetReference&) const = default;

private:
    std::string _key;
};

void from_json(const nlohmann::json& json, AssetReference& reference);

// A key that names no asset.
class InvalidKeyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
