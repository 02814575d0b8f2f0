/*
 * Drives one filter tab: its click, its icon and its mark for new cards. Start subscribes to
 * NewCardsSignal and OnDisable ends that. Each signal makes NewCards read the game info service
 * again, so code that changes the new cards has to fire the signal afterwards.
 */
#include "garage/deck/FilterButtonHandler.h"

#include <algorithm>

#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "garage/deck/CardGrouping.h"

namespace App::Dialogs::Merge {

void FilterButtonHandler::Construct(engine::SignalBus& signalBus,
                                    CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _signalBus = &signalBus;
    _gameInfoService = &gameInfoService;
}

void FilterButtonHandler::Start() {
    _signalBus->Subscribe<Signals::NewCardsSignal>(*this, [this] { NewCards(); });
    // Sets the mark at once, without waiting for the first signal.
    NewCards();
}

void FilterButtonHandler::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::NewCardsSignal>(*this);
}

void FilterButtonHandler::NewCards() {
    if (currentActive == _filterType || !newCardsIcon) return;
    if (_filterType == FilterType::BATH) {
        if (!_gameInfoService->GetNewBathsCardInfo().empty()) newCardsIcon->Owner().SetActive(true);
        return;
    }
    const auto& cards = _gameInfoService->GetNewCardsInfo();
    // Null entries are skipped; one card of this family is enough to show the mark, and none hides
    // it.
    const bool waiting = std::any_of(cards.begin(), cards.end(), [this](const auto& card) {
        return card && Cards::WeaponFamily(*card) == _filterType;
    });
    newCardsIcon->Owner().SetActive(waiting);
}

void FilterButtonHandler::AddListener(std::function<void()> action) {
    // The action may be empty. It runs first, so a repaint of all tabs inside it cannot undo this
    // tab's selected icon.
    filterButton->OnClick().AddListener([this, action = std::move(action)] {
        if (action) action();
        ChangeSprite(true);
    });
}

void FilterButtonHandler::ChangeSprite(bool isActive) { icon->SetSprite(isActive ? active : nonActive); }

void FilterButtonHandler::Interactable(bool interactable) { filterButton->SetInteractable(interactable); }

} // namespace App::Dialogs::Merge
