#include "engine/render/SpriteLooks.h"

#include "engine/assets/ColorField.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"

namespace engine {

void from_json(const nlohmann::json& json, SpriteLook& look) {
    ReadOptionalField(json, "shape", look.shape);
    ReadField(json, "color", look.color);
    ReadOptionalField(json, "label", look.label);
    ReadOptionalField(json, "labelColor", look.labelColor);
}

SpriteLooks SpriteLooks::Load(const std::string& path) {
    const auto json = ReadDataFile(path);
    return ReadingDataFile(path, [&] {
        SpriteLooks looks;
        ReadField(json, "default", looks._default);
        nlohmann::json rows = nlohmann::json::object();
        ReadOptionalField(json, "sprites", rows);
        try {
            detail::ExpectObject(rows);
        } catch (const DataError& error) {
            throw error.InMember("sprites");
        }
        for (const auto& [name, row] : rows.items()) {
            try {
                ReadValue(row, looks._looks[name]);
            } catch (const DataError& error) {
                throw error.InMember(name).InMember("sprites");
            }
        }
        return looks;
    });
}

std::string SpriteLooks::DefaultPath() { return ContentPath("engine/sprites.json"); }

const SpriteLook& SpriteLooks::Find(const std::string& sprite) const {
    auto found = _looks.find(sprite);
    return found == _looks.end() ? _default : found->second;
}

} // namespace engine
