#pragma once
#include <memory>

class Card;
class ICardInfo;
namespace App::SetupsScript {
struct WeaponView;
}
namespace App::Battle {
class WeaponEquipingHandler;
}

// Draws a weapon card on its widget: the numbers with the settings row's mana and work duration,
// the picture and the frame of its level.
class WeaponCardHandler {
public:
    explicit WeaponCardHandler(Card& card) : _card(card) {}

    // A weapon kind without a settings row is a configuration error (std::out_of_range naming it).
    void Setup();
    void SetBattleDrag(const App::SetupsScript::WeaponView* weaponView, std::shared_ptr<ICardInfo> cardInfo,
                       App::Battle::WeaponEquipingHandler* weaponEquipingHandler);

private:
    Card& _card;
};
