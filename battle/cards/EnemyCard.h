#pragma once
#include <memory>

#include "battle/ICardsHandler.h"
#include "engine/Component.h"

namespace engine {
class Image;
}

namespace App::Battle {

// One of the enemy's four card slots in the card bar: the card widget under a back image that covers it
// while the card is face down.
class EnemyCard : public engine::Component, public IEnemyCard {
public:
    static constexpr float FADE_SECONDS = 0.2f;

    // Editor data.
    ::Card* card = nullptr;
    engine::Image* backImg = nullptr;

    // Face down: the back shown and faded in.
    void Init();
    // The slot holds this round's card (still face down).
    void Setup(std::shared_ptr<ICardInfo> cardInfo) override;
    // Face up: the card widget shown, the back faded out.
    void Show();
    // Face down again; the slot is free.
    void Hide() override;
    // The enemy plays the slot's card: it turns face up.
    void ShowCard(std::shared_ptr<ICardInfo>) override { Show(); }
    bool CardWillUse() const override { return cardWillUse; }
    ::Card* CardView() const override { return cardCurrent; }
    ::Card* GetCard() const { return card; }
    bool IsFaceUp() const { return _faceUp; }

private:
    ::Card* cardCurrent = nullptr;
    bool cardWillUse = false;
    bool _faceUp = false;
};

} // namespace App::Battle
