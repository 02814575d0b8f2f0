/*
 * Keeps the injected services for both hands and gives them widget creation and a filtered view of
 * their cards; Construct must run before GetWeaponSetup is called.
 */
#include "battle/cards/AbstractCardsHandler.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"
#include "engine/container/Scopes.h"
#include "garage/card/Card.h"

namespace App::Battle {

void AbstractCardsHandler::Construct(const SetupsScript::WeaponSetup& weaponSetup,
                                     CodeBase::Infrastructure::IDataService& dataService,
                                     CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                     CodeBase::Infrastructure::CounterUtility& utility) {
    _weaponSetup = &weaponSetup;
    _dataService = &dataService;
    _gameInfoService = &gameInfoService;
    _utility = &utility;
    // Views assigned in the editor take precedence; the injected settings only fill the gap.
    if (!_setup) _setup = &weaponSetup;
}

// The owner must already belong to a scene, because the scene is dereferenced to find its scope.
engine::GameObject* AbstractCardsHandler::MakeFromTemplate(const std::string& name, engine::GameObject* parent) const {
    return engine::Scopes::OfScene(*Owner().GetScene()).Instantiate(name, parent);
}

// Destroyed widgets are skipped but stay in Cards, so positions here may differ from those in
// Cards.
std::vector<::Card*> AbstractCardsHandler::LiveCards() const {
    std::vector<::Card*> live;
    for (const auto& card : Cards)
        if (auto* widget = card.Get()) live.push_back(widget);
    return live;
}

const SetupsScript::WeaponSetup& AbstractCardsHandler::GetWeaponSetup() const {
    if (!_weaponSetup) throw std::logic_error("the hand '" + Owner().Path() + "' was not injected: no weapon settings");
    return *_weaponSetup;
}

} // namespace App::Battle
