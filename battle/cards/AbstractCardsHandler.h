#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/ICardsHandler.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "foundation/CounterUtility.h"
#include "garage/WeaponSetup.h"

namespace engine {
class GameObject;
}

namespace App::Battle {

// What both battle hands share: where card widgets are made and from which template, the weapon
// settings, the lists the getters hand out, and empty defaults of the operations only one side
// gives a body to.
class AbstractCardsHandler : public engine::Component,
                             public engine::Injectable<AbstractCardsHandler>,
                             public ICardsHandler {
public:
    // Editor data.
    engine::GameObject* CardParent = nullptr;          // where card widgets are made
    std::string CardView;                              // the card widget template
    std::string OneActionCardView;                     // a second card template (not read)
    const SetupsScript::WeaponSetup* _setup = nullptr; // the player's hand's weapon views

    void Construct(const SetupsScript::WeaponSetup& weaponSetup, CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   CodeBase::Infrastructure::CounterUtility& utility);

    // The hand's card widgets that still exist, in order.
    std::vector<::Card*> GetCards() override { return LiveCards(); }
    CardList& GetChoosedCards() override { return CardsInfo; }
    CardList& GetDiscardedCards() override { return DiscardedCards; }
    const SetupsScript::WeaponSetup& GetWeaponSetup() const override;
    void Setup(bool isPlayer) override { this->isPlayer = isPlayer; }
    virtual void SetCardsInfo() {}
    virtual void InitializeCards() {}
    void SetCardUsedGraphic(SetupsScript::WeaponType) override {}
    void SetWeaponEquippingHandler(WeaponEquipingHandler*) override {}
    void AddNextCard() override {}
    std::vector<IEnemyCard*> GetEnemyCards() override { return {}; }
    void SetShowCardsByAds(std::function<void()>) override {}
    void InvokeShowCardsByAds() override {}
    void CardsWasUsed() override {}

    bool IsPlayer() const { return isPlayer; }

protected:
    std::vector<::Card*> LiveCards() const;
    // A copy of the template under the parent, injected by the scene's scope.
    engine::GameObject* MakeFromTemplate(const std::string& name, engine::GameObject* parent) const;

    const SetupsScript::WeaponSetup* _weaponSetup = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    std::vector<engine::Ref<::Card>> Cards;
    CardList CardsInfo;
    CardList DiscardedCards;
    bool isPlayer = false;
    int mana = 0;
};

} // namespace App::Battle
