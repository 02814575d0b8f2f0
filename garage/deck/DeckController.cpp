/*
 * Feeds the deck's cards to a recycling list as its adapter. GroupWeapons chooses and orders the
 * cards, UpdateItems makes the list ask again, and the list then calls GetItemsCount and
 * SetupView. Construct must come before any of these.
 */
#include "garage/deck/DeckController.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "garage/deck/CardGrouping.h"
#include "garage/deck/DeckCard.h"

void DeckController::Construct(const App::SetupsScript::WeaponSetup& setup,
                               CodeBase::Infrastructure::IDataService& dataService) {
    _setup = &setup;
    _dataService = &dataService;
}

DeckUtils& DeckController::GetDeckUtils() {
    // Made on first need, so the list may ask for the count before Start has run.
    if (!_deckUtils) _deckUtils.emplace(*_dataService);
    return *_deckUtils;
}

void DeckController::Start() {
    GetDeckUtils();
    recycleListView->SetAdapter(this);
}

int DeckController::GetItemsCount() {
    // The counter shows the size of the whole deck, while the returned count covers only the cards
    // of the current tab.
    if (deckCardsCount) deckCardsCount->SetText(std::to_string(GetDeckUtils().GetDeckSize()));
    if (deckCardsCountMax) deckCardsCountMax->SetText("/" + std::to_string(DeckUtils::CardLimit));
    return static_cast<int>(_currentFilteredBattleCards.size());
}

void DeckController::SetupView(int position, int, engine::GameObject& item) {
    auto* card = item.GetComponent<DeckCard>();
    if (!card) throw std::logic_error("deck list item '" + item.Path() + "' carries no DeckCard");
    // A position beyond the filtered list throws here instead of reading past its end.
    const auto& shown = *_currentFilteredBattleCards.at(static_cast<size_t>(position));
    card->Setup(*_setup, std::make_shared<App::Cards::BattleCardInfo>(static_cast<const ICardInfo&>(shown)),
                &GetTransform(), true, [this] { UpdateItems(); });
    item.GetTransform().SetLocalScale({0.8f, 0.8f, 0});
    if (auto* group = item.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void DeckController::GroupWeapons(App::Dialogs::Merge::FilterType filter) {
    // The list is not refreshed here; UpdateItems has to follow for the new tab to show.
    _currentFilteredBattleCards = App::Cards::GroupForTab(_dataService->GetBattleCardInfoData()->CardInfos, filter);
}

// Shows the cards as last grouped. After a change of the deck, GroupWeapons has to run first or
// the old selection is drawn again.
void DeckController::UpdateItems() { recycleListView->OnItemsChanged(); }
