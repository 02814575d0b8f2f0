#include "garage/BasicCharacterSkinSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

const Skin* BasicCharacterSkinSetup::GetCharacterByCharacterType(CharacterType type) const {
    for (const auto& row : characters)
        if (row.CharacterType == type) return &row;
    return nullptr;
}

void from_json(const nlohmann::json& json, Skin& skin) {
    engine::ReadField(json, "CharacterType", skin.CharacterType);
    engine::ReadField(json, "skin", skin.skin);
}

void from_json(const nlohmann::json& json, BasicCharacterSkinSetup& setup) {
    engine::ReadField(json, "characters", setup.characters);
}

} // namespace App::SetupsScript
