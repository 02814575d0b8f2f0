#pragma once
#include <string>

#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"

namespace App::Battle {

// Gives a HUD image its boss look in a boss fight: the image shows `bossUISprite` in place of its
// own sprite, unless it sits inside the player's battle hand, which keeps its look.
class BossUIElements : public engine::Component, public engine::Injectable<BossUIElements> {
public:
    static constexpr const char* PLAYER_HAND = "PlayerCardsHandler";

    // Editor field.
    std::string bossUISprite;

    void Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService) { _gameInfoService = &gameInfoService; }

    const std::string& OwnSprite() const { return _ownSprite; }

protected:
    void Start() override;

private:
    bool InPlayersHand() const;

    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    std::string _ownSprite;
};

} // namespace App::Battle
