#pragma once
#include <functional>
#include <string>

#include "core/FilterType.h"
#include "core/IGameInfoService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace App::Dialogs::Merge {

// One filter tab of the card screens: its selected or unselected icon, and a mark while newly won
// cards of the tab's family wait to be seen.
class FilterButtonHandler : public engine::Component, public engine::Injectable<FilterButtonHandler> {
public:
    // Editor fields.
    engine::Button* filterButton = nullptr;
    engine::Image* icon = nullptr;
    std::string active;    // the icon while the tab is selected
    std::string nonActive; // and while it is not
    FilterType _filterType = FilterType::NONE;
    engine::Image* newCardsIcon = nullptr;
    FilterType currentActive = FilterType::NONE; // a tab whose mark never changes

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IGameInfoService& gameInfoService);

    // The BATH tab shows its mark while new baths wait (and keeps it otherwise); the other tabs show
    // it exactly while a new card of their family waits.
    void NewCards();
    // A click runs the action, then selects this tab's look.
    void AddListener(std::function<void()> action);
    void ChangeSprite(bool isActive);
    void Interactable(bool interactable);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
};

} // namespace App::Dialogs::Merge
