/*
 * Shows the collection under a chosen tab and keeps it in step with the deck while cards move.
 * SetFilter builds the grouped card list, and the dialog serves that one list as adapter to both
 * the collection list and the drag strip. A tab click and a finished move both end in SetupButton,
 * which regroups, repaints the tabs and tells the lists to reload. SetupWeaponSetup has to be
 * called before Start, and Hide saves both card lists before closing. The tutorial runs alongside:
 * signals ask for a pointer target, and Tutorial picks it by the current step.
 */
#include "garage/deck/WeaponCollectionDialog.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "garage/GarageTemplates.h"
#include "garage/card/Card.h"
#include "garage/deck/CardGrouping.h"
#include "garage/deck/DeckCard.h"
#include "garage/deck/DeckController.h"
#include "garage/deck/FilterButtonHandler.h"

namespace App::Dialogs::CardCollections {

using Tutorial::Extension;
using Tutorial::TutorialStepType;

void WeaponCollectionDialog::Construct(CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                       Analytics::IAnalytics& analytics) {
    _gameInfoService = &gameInfoService;
    _analytics = &analytics;
}

void WeaponCollectionDialog::SetupWeaponSetup(const SetupsScript::WeaponSetup& weaponSetup) {
    _weaponSetup = &weaponSetup;
    if (deckController) deckController->SetWeaponSetup(weaponSetup);
}

void WeaponCollectionDialog::Start() {
    Dialog::Start();
    // SetupView dereferences the settings for every DeckCard, so a missing hand-over stops here
    // and not in the middle of filling a list.
    if (!_weaponSetup) throw std::logic_error("the weapon collection dialog was opened without the weapon settings");
    cardCounText->SetText(std::to_string(_dataService->GetCardCollectionData()->Collection.size()));
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    // The grouping has to exist before SetAdapter below: until a filter is set, GetItemsCount
    // answers 0.
    InitFilter();
    ChangeSprite(_filterType);
    Filter();
    const std::pair<FilterButtonHandler*, FilterType> tabs[] = {{allCards, FilterType::ALL},
                                                                {attackLong, FilterType::LONG_DISTANCE},
                                                                {attackClose, FilterType::CLOSE_DISTANCE},
                                                                {defence, FilterType::DEFENCE},
                                                                {special, FilterType::ONE_ACTION}};
    // The filter is copied into each listener by name, since a structured binding belongs to this
    // loop and the click comes long after it.
    for (auto [tab, filter] : tabs)
        if (tab) tab->AddListener([this, filter = filter] { SetButtonListener(filter); });
    _signalBus->Subscribe<Signals::UpdateItemsInListSignal>(*this, [this] { UpdateItems(); });
    _signalBus->Subscribe<Signals::TutorialSendTargetSignal>(*this, [this] { Tutorial(); });
    // Both lists get the same adapter and so show the same cards; the deck's own list belongs to
    // the deck controller.
    for (auto* list : {listViewCollection, listViewBattle}) {
        if (!list) continue;
        list->SetItemsPadding(spasingGridCards);
        list->SetAdapter(this);
    }
    engine::TweenPunchScale(GetTransform(), {0.15f, 0.15f, 0.15f}, 0.2f, 1, 0);
    _signalBus->Fire<Signals::NewCardsSignal>();
    // Opening the dialog is itself what completes this step. The target subscription above is
    // already in place, so a request fired in answer to these signals reaches Tutorial.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::MOVE_TO_GARAGE) {
        _analytics->SendEvent("tutor_weapon_button_complete");
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        _signalBus->Fire<Signals::ShowTutorialSignal>();
    }
    _analytics->SendEvent("ui_change_weapon_show");
}

void WeaponCollectionDialog::OnDisable() {
    // Without a signal bus there is nothing to unsubscribe from.
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::UpdateItemsInListSignal>(*this);
    _signalBus->Unsubscribe<Signals::TutorialSendTargetSignal>(*this);
}

int WeaponCollectionDialog::GetItemsCount() {
    return _filterType == FilterType::NONE ? 0 : static_cast<int>(_currentFilteredWeaponCards.size());
}

void WeaponCollectionDialog::SetupView(int position, int, engine::GameObject& item) {
    // Kept as the tutorial's pointer target. Two lists share this adapter, so it is the first item
    // of whichever list set up its position 0 last.
    if (position == 0) FirstElem = &item;
    // The item gets a new record made from the collection's card. A copy is enough for the drag,
    // because DeckUtils looks the stored card up by its ID; `at` throws for a position outside the
    // grouped list.
    auto shown = std::make_shared<Cards::BattleCardInfo>(
        static_cast<const ICardInfo&>(*_currentFilteredWeaponCards.at(static_cast<size_t>(position))));
    auto* deckTarget = deckController ? &deckController->GetTransform() : nullptr;
    if (auto* deckCard = item.GetComponent<DeckCard>()) {
        deckCard->Setup(*_weaponSetup, shown, deckTarget, false, [this] { UpdateItems(); });
        deckCard->ActivateNewCardIcon();
    } else if (auto* card = item.GetComponent<Card>()) {
        // A plain card in the strip: dragged as a copy onto the deck.
        if (auto* rect = item.GetComponent<engine::RectTransform>())
            rect->SetAnchors(Garage::HORIZONTAL_LIST_ITEM_ANCHOR, Garage::HORIZONTAL_LIST_ITEM_ANCHOR);
        card->Setup(shown);
        card->SetDrag(true, deckTarget, [this] { UpdateItems(); });
        card->ActivateNewCardIcon();
    } else {
        throw std::logic_error("collection list item '" + item.Path() + "' carries neither a DeckCard nor a Card");
    }
    item.GetTransform().SetLocalScale({0.8f, 0.8f, 0});
    if (auto* group = item.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void WeaponCollectionDialog::SetFilter(FilterType filter) {
    _filterType = filter;
    // Only the data changes here; the lists go on showing the old items until OnItemsChanged,
    // which SetupButton calls. The deck is grouped by the same filter, so both sides show one tab.
    _currentFilteredWeaponCards = Cards::GroupForTab(_dataService->GetCardCollectionData()->Collection, filter);
    if (deckController) deckController->GroupWeapons(filter);
}

void WeaponCollectionDialog::ChangeSprite(FilterType filter) {
    const std::pair<FilterButtonHandler*, FilterType> tabs[] = {{allCards, FilterType::ALL},
                                                                {attackLong, FilterType::LONG_DISTANCE},
                                                                {attackClose, FilterType::CLOSE_DISTANCE},
                                                                {defence, FilterType::DEFENCE},
                                                                {special, FilterType::ONE_ACTION}};
    // A filter outside these five, such as NONE, leaves every tab unselected.
    for (auto [tab, tabFilter] : tabs)
        if (tab) tab->ChangeSprite(tabFilter == filter);
}

void WeaponCollectionDialog::Filter() {
    if (scrollRectCollection) scrollRectCollection->SetVerticalNormalizedPosition(1);
}

void WeaponCollectionDialog::SetupButton(FilterType filter, engine::Vector2 spacing) {
    SetFilter(filter);
    ChangeSprite(_filterType);
    Filter();
    for (auto* list : {listViewCollection, listViewBattle})
        if (list) {
            // The padding is set before the reload so that the items are laid out with it.
            list->SetItemsPadding(spacing);
            list->OnItemsChanged();
        }
    if (deckController && deckController->recycleListView) {
        deckController->recycleListView->SetItemsPadding(spacing);
        deckController->UpdateItems();
    }
}

void WeaponCollectionDialog::SetButtonListener(FilterType filter) {
    // Cleared before the signal, because the tabs read the remaining new cards when it arrives;
    // the other way round this tab's mark would stay.
    _gameInfoService->ClearByFilterType(filter);
    SetupButton(filter, spasingGridCards);
    _signalBus->Fire<Signals::NewCardsSignal>();
}

void WeaponCollectionDialog::UpdateItems() {
    // Counts the whole collection, not the tab: 40 cards with 8 in the current tab show 40.
    cardCounText->SetText(std::to_string(_dataService->GetCardCollectionData()->Collection.size()));
    for (auto* list : {listViewCollection, listViewBattle})
        if (list) list->OnItemsChanged();
    if (deckController) deckController->UpdateItems();
    // SetupButton groups the stored cards again, which is what removes a moved card from one side
    // and adds it to the other. It also scrolls the collection back to its top. Other filters have
    // no tab here and keep their grouping.
    switch (_filterType) {
    case FilterType::CLOSE_DISTANCE:
    case FilterType::LONG_DISTANCE:
    case FilterType::DEFENCE:
    case FilterType::ONE_ACTION:
    case FilterType::ALL: SetupButton(_filterType, spasingGridCards); break;
    default: break;
    }
}

bool WeaponCollectionDialog::IsTutorialInProcessing() {
    return !_dataService->GetTutorialStepComplete(TutorialStepType::AUTO_BUILD_POINTER_HELP);
}

void WeaponCollectionDialog::Hide() {
    // This check comes first so that a refused close leaves the new-card marks, the tutorial and
    // the stored data as they were.
    if (IsTutorialInProcessing()) {
        if (!_dataService->GetCardCollectionData()->Collection.empty()) return;
        engine::Log::Info("[Garage] the auto-build step cannot be done with an empty collection: the dialog closes");
    }
    _gameInfoService->ClearAllFilteredCards();
    _signalBus->Fire<Signals::NewCardsSignal>();
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP) {
        _signalBus->Fire<Signals::CompleteTutorialSignal>();
        // The unlock is stored before the button signal, so listeners that read it find the new
        // state.
        _dataService->SetExtensionUnlock(Extension::BATH_COLLECTION_BUTTON, true);
        _signalBus->Fire<Signals::TutorialButtonSignal>();
        _signalBus->Fire<Signals::TutorialSendTargetSignal>();
    }
    // Saved before the base class closes the dialog, in the order that the single card moves use.
    _dataService->UpdateCardCollectionData();
    _dataService->UpdateBattleCardInfoData();
    Dialog::Hide();
}

void WeaponCollectionDialog::PointAt(engine::GameObject* target, engine::GameObject* end,
                                     SetupsScript::WeaponType weapon) {
    _signalBus->Fire(Signals::TutorialPointerSignal{target, end, false, weapon});
}

void WeaponCollectionDialog::Tutorial() {
    // The step is read afresh at each request. Steps that have no target in this dialog are
    // ignored.
    switch (_dataService->GetTutorialCurrentStep()) {
    case TutorialStepType::FIRST_WEAPON_POINTER:
        return PointAt(FirstElem, deckController ? &deckController->Owner() : nullptr,
                       SetupsScript::WeaponType::PADDLE);
    case TutorialStepType::AUTO_BUILD_POINTER_HELP:
        // The button is unlocked before the pointer is sent to it.
        _dataService->SetExtensionUnlock(Extension::AUTO_BUILD_BUTTON, true);
        _signalBus->Fire<Signals::TutorialButtonSignal>();
        return PointAt(autobuildButton ? &autobuildButton->Owner() : nullptr, nullptr, SetupsScript::WeaponType::NONE);
    case TutorialStepType::CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP: {
        auto* close = _closeButton.Get();
        return PointAt(close ? &close->Owner() : nullptr, nullptr, SetupsScript::WeaponType::NONE);
    }
    default: return;
    }
}

} // namespace App::Dialogs::CardCollections
