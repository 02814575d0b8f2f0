#pragma once
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// A creature skin: its skeletal-animation data by name.
struct Skin {
    ::App::SetupsScript::CharacterType CharacterType = ::App::SetupsScript::CharacterType::NONE;
    std::string skin;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("CharacterType", &Skin::CharacterType),
                                  engine::Field("skin", &Skin::skin));
    }
};

struct BasicCharacterSkinSetup {
    static constexpr const char* NAME = "BasicCharacterSkinSetup"; // settings/BasicCharacterSkinSetup.json

    std::vector<Skin> characters;

    // The first row of that character, or nothing.
    const Skin* GetCharacterByCharacterType(CharacterType type) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("characters", &BasicCharacterSkinSetup::characters));
    }
};

} // namespace App::SetupsScript
