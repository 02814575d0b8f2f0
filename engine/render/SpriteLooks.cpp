#include "engine/render/SpriteLooks.h"

#include <algorithm>

#include "engine/assets/ColorField.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"

namespace engine {

void from_json(const nlohmann::json& json, SpriteLook& look) {
    ReadOptionalField(json, "shape", look.shape);
    ReadField(json, "color", look.color);
    ReadOptionalField(json, "label", look.label);
    ReadOptionalField(json, "labelColor", look.labelColor);
    ReadOptionalField(json, "size", look.size);
    if (look.size.x <= 0 || look.size.y <= 0) throw DataError("", "size", "expected [width, height] above 0");
}

std::string SpriteLook::LabelOn(const std::string& sprite) const {
    const auto at = label.find(NAME);
    if (at == std::string::npos) return label;
    std::string name = sprite.substr(sprite.find_last_of('/') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return label.substr(0, at) + name + label.substr(at + std::string(NAME).size());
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
        for (const auto& [name, look] : looks._looks)
            if (name.size() > 1 && name.ends_with("/*"))
                looks._folders.emplace_back(name.substr(0, name.size() - 1), look);
        std::stable_sort(looks._folders.begin(), looks._folders.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return looks;
    });
}

std::string SpriteLooks::DefaultPath() { return ContentPath("engine/sprites.json"); }

const SpriteLook& SpriteLooks::Find(const std::string& sprite) const {
    if (auto found = _looks.find(sprite); found != _looks.end()) return found->second;
    for (const auto& [folder, look] : _folders)
        if (sprite.starts_with(folder)) return look;
    return _default;
}

} // namespace engine
