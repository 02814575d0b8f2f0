#pragma once
#include <memory>
#include <vector>

class ICardInfo;
class Card;
namespace CodeBase::Infrastructure {
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure
namespace App::SetupsScript {
struct WeaponSetup;
}

namespace App::Battle {

class ICardsHandler;
class IEnemyCard;
class IFastener;
class VorrelController;

// The enemy's plan for one round, made fresh at the start of every preparing phase: how many cards
// it plays, which ones (drawn from its pool, the discard pile shuffled back in when the pool runs
// dry), a free mount of the right kind for each, defence items its bath already has skipped, each
// bath-item kind at most once, each choice face down on one of its card slots. It equips them when
// the player ends the preparation and hides them again when the fight starts.
//
// Choosing always ends: it stops when the pool and the discard pile are both empty, when every card
// left to draw is a bath item already chosen this round, or when the card slots are full. The
// enemy's mana is not checked: the equip service charges it and mana never drops below 0.
class BotTacticController {
public:
    // BotVorrel hands ShowChosenCards to the hand as its advert-reveal action once the tactic is made.
    BotTacticController(VorrelController& oppositeVorr, ICardsHandler& handler,
                        const SetupsScript::WeaponSetup& weaponSetup,
                        CodeBase::Infrastructure::IDataService& dataService,
                        CodeBase::Infrastructure::IGameInfoService& gameInfoService);

    void ChooseCards();
    void EquipCard();
    void HideOpenedCards();
    // Turns every card chosen this round face up (the rewarded advert's reveal).
    void ShowChosenCards();

    const std::vector<std::shared_ptr<ICardInfo>>& ChosenInThatRound() const { return chosenInThatRound; }
    const std::vector<IFastener*>& ChosenFasteners() const { return _fasteners; }

private:
    std::shared_ptr<ICardInfo> GenerateCard(bool done);
    // True when every card GenerateCard can still give is a bath item already chosen this round.
    bool OnlyChosenOneActionsLeft(bool done) const;
    // True when the card is skipped (a defence item the bath has or has chosen already).
    bool SetWeaponWithFastener(const std::shared_ptr<ICardInfo>& card, bool open, bool& placed);
    IFastener* GetFreeFastener(const std::shared_ptr<ICardInfo>& card) const;
    bool CheckAlreadyEquippedDefenceWeapons(const std::shared_ptr<ICardInfo>& card) const;
    bool DefenceWeapons(const std::shared_ptr<ICardInfo>& card) const;
    bool CheckOneActionWeapon(const std::shared_ptr<ICardInfo>& card) const;
    // False when no card slot is free.
    bool Choose(IFastener* fastener, const std::shared_ptr<ICardInfo>& card, bool open);
    void Discard(const std::shared_ptr<ICardInfo>& card);

    VorrelController& _oppositeVorr;
    ICardsHandler& _handler;
    std::vector<std::shared_ptr<ICardInfo>> chosenInThatRound;
    std::vector<::Card*> chosenInThatRoundCardObjects;
    std::vector<IEnemyCard*> _chosenSlots;
    std::vector<IFastener*> _fasteners;
    CodeBase::Infrastructure::IDataService& _dataService;
    CodeBase::Infrastructure::IGameInfoService& _gameInfoService;
    int _usingCardIndex;
    const SetupsScript::WeaponSetup& _weaponSetup;
};

} // namespace App::Battle
