/*
 * Swaps the image's sprite once, at start, if the fight is a boss fight and no ancestor is the
 * player's hand.
 */
#include "battle/hud/BossUIElements.h"

#include "battle/ICardsHandler.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/states/TypeNames.h"

namespace App::Battle {

void BossUIElements::Start() {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    // Saved before the swap, so OwnSprite still gives the original look afterwards.
    _ownSprite = image->Sprite();
    if (_gameInfoService && _gameInfoService->IsBossFight() && !InPlayersHand()) image->SetSprite(bossUISprite);
}

bool BossUIElements::InPlayersHand() const {
    // The search begins at the parent; a component must be a cards handler and also bear the exact
    // type name.
    for (auto* object = Owner().Parent(); object; object = object->Parent())
        for (auto* component : object->GetComponents<engine::Component>())
            if (dynamic_cast<ICardsHandler*>(component) &&
                CodeBase::Infrastructure::States::ShortTypeName(typeid(*component)) == PLAYER_HAND)
                return true;
    return false;
}

} // namespace App::Battle
