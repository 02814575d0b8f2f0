#pragma once

// An owned card as every screen sees it: a weapon card of the collection or the deck, the bath used
// in battle or a bath of the collection. Weapon and bath kinds share one number range, so only
// IsBathCard tells them apart.
class ICardInfo {
public:
    virtual ~ICardInfo() = default;

    virtual bool IsInUseForBattle() const = 0;
    // Sets the flag where the record keeps one.
    virtual void SetIsInUseForBattle(bool isUse) = 0;
    virtual int GetLevel() const = 0;
    virtual void SetLevel(int level) = 0;
    // The WeaponType value of a weapon card, the BathType value of a bath card.
    virtual int GetCardType() const = 0;
    virtual bool IsBathCard() const = 0;
    virtual int GetId() const = 0;
    // Same kind number and level; the id and the card's side (weapon or bath) are not looked at.
    virtual bool Equals(const ICardInfo& cardInfo) const = 0;
};
