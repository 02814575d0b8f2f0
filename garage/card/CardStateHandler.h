#pragma once

class Card;

// A shown card's state in a hand: whether it can be paid for, whether it was used, which side shows.
class CardStateHandler {
public:
    explicit CardStateHandler(Card& card) : _card(card) {}

    // Usable when `mana` is at least the weapon's mana cost: the drag is told, the glow follows,
    // and the mana number shows in its own colour (usable) or its alternate one. Weapon cards only.
    void UpdateCardUsing(int mana);
    bool IsUsed() const { return _isCardUsed; }
    void SetCardUsed(bool used) { _isCardUsed = used; }
    void ShowCardFront();
    void ShowBackside();
    void ChangeActivationStatePArticle(bool active);
    // The face back at the anchored origin of its parent.
    void SetCardPosition();

private:
    Card& _card;
    bool _isCardUsed = false;
};
