#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/CharacterType.h"

namespace App::SetupsScript {

// A creature skin: its skeletal-animation data by name.
struct Skin {
    ::App::SetupsScript::CharacterType CharacterType = ::App::SetupsScript::CharacterType::NONE;
    std::string skin;
};

struct BasicCharacterSkinSetup {
    std::vector<Skin> characters;

    // The first row of that character, or nothing.
    const Skin* GetCharacterByCharacterType(CharacterType type) const;
};

void from_json(const nlohmann::json& json, Skin& skin);
void from_json(const nlohmann::json& json, BasicCharacterSkinSetup& setup);

} // namespace App::SetupsScript
