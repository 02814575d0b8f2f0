#pragma once
#include <memory>

class Card;
class ICardInfo;
namespace engine {
class Transform;
}

// Draws a bath card on its widget: health and level, the bath's picture and frame.
class BathCardHandler {
public:
    explicit BathCardHandler(Card& card) : _card(card) {}

    void Setup();
    // Without a target the drag is switched off; with one it gets the bath set-up.
    void SetBathDrag(std::shared_ptr<ICardInfo> cardInfo, engine::Transform* target, bool clone);

private:
    Card& _card;
};
