/*
 * Picks which character a bath's creature looks like and swaps its skeleton data to match.
 * Construct has to supply the skin table and the data service before Start, which finds the
 * skeleton and the fighter and decides by side.
 */
#include "battle/VorrelSkin.h"

#include "battle/IVorrel.h"
#include "battle/VorrelController.h"
#include "battle/VorrelInfo.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/SkeletonAnimation.h"

namespace App::Battle {

using SetupsScript::CharacterType;

void VorrelSkin::Construct(const SetupsScript::BasicCharacterSkinSetup* skinSetup,
                           CodeBase::Infrastructure::IDataService& dataService) {
    _skinSetup = skinSetup;
    _dataService = &dataService;
}

void VorrelSkin::Start() {
    _animation = Owner().GetComponentInChildren<engine::SkeletonAnimation>(true);
    _controller = Owner().GetComponentInParent<VorrelController>();
    const CharacterType own = _dataService->GetVorrelData()->CharacterType;
    if (!_controller) {
        SetSkin(own);
        return;
    }
    const auto& vorrel = _controller->GetVorrelInfo().Vorrel;
    // An enemy gets its skin only if its creature logic is already in the bundle now; Start does
    // not try again.
    if (!vorrel || vorrel->IsPlayer()) return;
    // A basic character unlike the player's (BASIC_1 to BASIC_9); the draw ends at once when the
    // player's is none of them.
    CharacterType enemy;
    do {
        // If the player's character has the value 4, a drawn 4 is thrown away and the loop draws
        // again.
        enemy = static_cast<CharacterType>(engine::Random::Range(1, 10));
    } while (enemy == own);
    SetSkin(enemy);
}

void VorrelSkin::SetSkin(CharacterType type) {
    if (type == CharacterType::NONE) type = CharacterType::BASIC_1;
    const auto* row = _skinSetup ? _skinSetup->GetCharacterByCharacterType(type) : nullptr;
    if (!_animation || !row) return;
    _animation->ChangeSkeletonData(row->skin);
}

} // namespace App::Battle
