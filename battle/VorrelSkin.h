#pragma once
#include "core/CharacterType.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "garage/BasicCharacterSkinSetup.h"

namespace engine {
class SkeletonAnimation;
}

namespace App::Battle {

class IVorrelController;

// The creature's skin, on the bath: in battle the player's creature keeps the template's skin and
// the enemy's gets a basic character other than the player's; outside battle (no fighter above it)
// the creature wears the player's own character.
class VorrelSkin : public engine::Component, public engine::Injectable<VorrelSkin> {
public:
    void Construct(const SetupsScript::BasicCharacterSkinSetup* skinSetup,
                   CodeBase::Infrastructure::IDataService& dataService);

    // The skin row of the character (NONE counts as BASIC_1) becomes the skeleton's data, replacing
    // the previous skeleton. Nothing without a skeleton or a row.
    void SetSkin(SetupsScript::CharacterType type);

protected:
    void Start() override;

private:
    const SetupsScript::BasicCharacterSkinSetup* _skinSetup = nullptr;
    engine::SkeletonAnimation* _animation = nullptr;
    IVorrelController* _controller = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};

} // namespace App::Battle
